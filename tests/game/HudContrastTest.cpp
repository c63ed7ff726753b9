// Every HUD word against what is behind it, on real fight frames: each of the 64 grounds as the
// enemy's, by day and by night, with the damage number, the headshot word and the miss word up.
// A word's pixels are found by drawing the frame with and without the texts; what is behind
// them is the frame without texts, under the word's ring where it has one. Frames are drawn at
// the window's 540 x 960 to keep the check quick.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/object/ColorSpace.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/core/Ground.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

// Renders fight frames headlessly and works out how well each HUD word stands out from the picture
// behind it. PopWords puts the pop-ups on screen once; then, for each ground and each light,
// Measure finds the readable words, samples one frame with the HUD texts and one without, and
// compares the two. The lowest ratio per object name gathers in `worst` across the frames. The
// limits are checked only after the last frame, so a word is reported once, with the frame where
// it did worst.
constexpr int kWidth = 540, kHeight = 960;
// The lowest ratio allowed at a word's worst sampled pixel, not an average over the word.
constexpr float kLeast = 4.5f;
constexpr int kStep = 2;  // every other pixel each way: a ring is wider than that

// Half-open pixel box: x1 and y1 lie one past the last pixel. The defaults are inside out, so a
// new box is empty and the first point merged by min and max sets all four sides: pixel (10, 20)
// gives 10, 20, 11, 21.
struct Box {
    int x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// `whole` says whether the rectangle lies on the screen.
Box ScreenBox(const eng::Graphic& g, bool* whole = nullptr) {
    eng::Affine2 toScreen = eng::UiLayout::LocalToScreen(g.transform());
    eng::UiRect r = g.rect();
    Box b;
    // All four corners are mapped, since after a rotation or a flip any of them can be the
    // outermost one.
    for (eng::Vec2 c : {r.min, r.max, eng::Vec2{r.min.x, r.max.y}, eng::Vec2{r.max.x, r.min.y}}) {
        eng::Vec2 p = toScreen.Apply(c);
        // The 0.01 slack absorbs float noise before rounding outwards: a left edge at 99.995 stays
        // at 100, and a right edge at 200.004 ends at 200, not 201. Without it a rectangle flush
        // with the screen edge, at -0.004, would count as off the screen.
        b.x0 = std::min(b.x0, int(std::floor(p.x + 0.01f)));
        b.y0 = std::min(b.y0, int(std::floor(p.y + 0.01f)));
        b.x1 = std::max(b.x1, int(std::ceil(p.x - 0.01f)));
        b.y1 = std::max(b.y1, int(std::ceil(p.y - 0.01f)));
    }
    // Must be judged before the clamping below, after which the test would hold for any rectangle.
    if (whole) *whole = b.x0 >= 0 && b.y0 >= 0 && b.x1 <= kWidth && b.y1 <= kHeight;
    // Clamped so that callers can index a full-screen pixel buffer with the box. A rectangle
    // wholly off one side collapses to an empty box.
    b.x0 = std::clamp(b.x0, 0, kWidth);
    b.x1 = std::clamp(b.x1, 0, kWidth);
    b.y0 = std::clamp(b.y0, 0, kHeight);
    b.y1 = std::clamp(b.y1, 0, kHeight);
    return b;
}

eng::Color ToColor(eng::Pixel p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
}

// Plain alpha blending on an opaque ground, so the result is opaque too: black at alpha 0.25 over
// white gives 0.75 in each channel.
eng::Color Over(eng::Color top, eng::Color under) {
    float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
            top.b * a + under.b * (1 - a), 1};
}

class HudContrast : public fighttest::Driven {
  public:
    // The renderer gets the same size as the constants, because ScreenBox and the buffer index y *
    // kWidth + x both count on it.
    HudContrast() : Driven(kWidth, kHeight) {}

  protected:
    game::UiHeartBar& hud() { return *play().UiController->UiHeartBar; }

    // The texts a player reads now: shown, opaque (shadow copies are translucent), not empty.
    std::vector<eng::Text*> Words() {
        std::vector<eng::Text*> all, shown;
        hud().gameObject().GetComponentsInChildren(all, false);
        // The scale test matters as much as the alpha: a word shrunk to nothing covers no pixels,
        // and Measure would report it as drawn nowhere.
        for (eng::Text* t : all)
            if (t->isActiveAndEnabled() && !t->text.empty() && t->drawColor().a >= 0.99f &&
                t->transform().lossyScale().x > 0)
                shown.push_back(t);
        return shown;
    }
    // The fight's pop-up words at full strength over the enemy, as they peak.
    void PopWords() {
        eng::Vec3 at = play().EnemySpaw->transform().position();
        game::UiHeartBar& h = hud();
        h.DamgeEffet->OnStart(at + eng::Vec3{0, 1.2f, 0}, 120);
        h.StatusEffect->MissEffect(at + eng::Vec3{0, 2, 0}, "爆头 X2");
        for (game::TextTakeDamgeEffect* fx : {h.DamgeEffet.get(), h.StatusEffect.get()}) {
            // Size and colour are set by hand rather than by letting time run, so the measured
            // frames do not depend on how far an animation has got.
            fx->transform().SetLocalScale({1, 1, 1});
            fx->TextEffect->color = fx->TextColor;
        }
        h.TextBulletMiss->gameObject().SetActive(true);
        h.TextBulletMiss->text = "MISS";
        h.TextBulletMiss->transform().SetLocalScale({1, 1, 1});
        // Only the alpha is forced; the word keeps its own colour, which is what gets measured.
        h.TextBulletMiss->color.a = 1;
    }
    void Frame(std::vector<eng::Pixel>& out, Box area) {
        eng::Renderer& r = *app.renderer();
        r.Render(app.scene());
        // The buffer covers the whole screen, but only every second pixel of the area is read
        // back. The rest stay at the default value, so a reader must keep to the same grid,
        // counted from area.x0 and area.y0.
        out.assign(size_t(kWidth * kHeight), eng::Pixel{});
        for (int y = area.y0; y < area.y1; y += kStep)
            for (int x = area.x0; x < area.x1; x += kStep)
                out[size_t(y * kWidth + x)] = r.ReadPixel(x, y);
    }
    // The worst contrast of every word on this frame, by the word's object name.
    void Measure(const std::string& frame, const std::string& lookPath) {
        // Collected before any text is switched off, because Words() skips disabled ones.
        std::vector<eng::Text*> words = Words();
        // One box around all the words, so both frames are read over the same area and on the same
        // grid.
        Box all;
        for (eng::Text* t : words) {
            Box b = ScreenBox(*t);
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
                   std::max(all.y1, b.y1)};
        }
        std::vector<eng::Pixel> with, without;
        Frame(with, all);
        // Has to come before the texts go off, as it saves what was rendered last.
        if (!lookPath.empty()) SaveForALook(lookPath);
        std::vector<bool> enabled;
        // Switches off every HUD text, the shadow copies included, so neither the words nor their
        // shadows count as background.
        for (eng::Text* t : HudTexts(enabled))
            t->SetEnabled(false);
        Frame(without, all);
        size_t i = 0;
        // The list is not empty now, so HudTexts leaves the saved states alone. They are put back
        // by position, which needs both calls to return the texts in the same order.
        for (eng::Text* t : HudTexts(enabled))
            t->SetEnabled(enabled[i++]);

        for (eng::Text* t : words) {
            bool whole = false;
            Box b = ScreenBox(*t, &whole), drawn;
            EXPECT_TRUE(whole) << t->gameObject().name << " runs off the screen on " << frame;
            // Steps back to the sampling grid: with all.y0 = 100 and b.y0 = 105 the loop starts at
            // 104, skips it as outside the box and goes on with 106. Starting at 105 would hit
            // only unread pixels, equal in both buffers, and the word would seem not to be drawn.
            for (int y = b.y0 - (b.y0 - all.y0) % kStep; y < b.y1; y += kStep)
                for (int x = b.x0 - (b.x0 - all.x0) % kStep; x < b.x1; x += kStep)
                    if (x >= b.x0 && y >= b.y0 &&
                        !(with[size_t(y * kWidth + x)] == without[size_t(y * kWidth + x)]))
                        drawn = {std::min(drawn.x0, x), std::min(drawn.y0, y),
                                 std::max(drawn.x1, x + 1), std::max(drawn.y1, y + 1)};
            const std::string& name = t->gameObject().name;
            // A word that changed no sampled pixel has no background to measure. Skipping it also
            // keeps the untouched start value of 21 out of `worst`.
            if (drawn.empty()) {
                ADD_FAILURE() << name << " \"" << t->text << "\" is drawn nowhere on " << frame;
                continue;
            }
            eng::Color ring = t->outlineColor;
            bool ringed = t->outlineWidth > 0 && ring.a > 0;
            // Black on white, the highest contrast there is, comes to 21, so samples can only
            // lower this.
            float least = 21;
            // drawn.x0 and drawn.y0 are sampled pixels, so the loop stays on the grid. Gaps
            // between the letters count as well, since they lie next to the strokes.
            for (int y = drawn.y0; y < drawn.y1; y += kStep)
                for (int x = drawn.x0; x < drawn.x1; x += kStep) {
                    eng::Color behind = ToColor(without[size_t(y * kWidth + x)]);
                    if (ringed) behind = Over(ring, behind);
                    least = std::min(least, eng::ContrastRatio(t->drawColor(), behind));
                }
            // The first frame with this name inserts its result; later ones replace it only when
            // lower. Texts that share an object name share one entry.
            auto [it, fresh] = worst.try_emplace(name, Worst{least, frame});
            if (!fresh && least < it->second.ratio) it->second = {least, frame};
        }
    }
    void SaveForALook(const std::string& path) {
        std::string error;
        EXPECT_TRUE(app.renderer()->SavePng(path, error)) << error;
    }
    // Fills `enabled` only when it comes in empty, so the first call records the states and later
    // calls just list the texts. Inactive objects are asked for too.
    std::vector<eng::Text*> HudTexts(std::vector<bool>& enabled) {
        std::vector<eng::Text*> all;
        hud().gameObject().GetComponentsInChildren(all, true);
        if (enabled.empty())
            for (eng::Text* t : all)
                enabled.push_back(t->enabled());
        return all;
    }

    struct Worst {
        float ratio;
        std::string frame;
    };
    std::map<std::string, Worst> worst;
};

TEST_F(HudContrast, EveryWordReadsOnEveryGroundByDayAndNight) {
    ASSERT_TRUE(Begin());
    game::Ground* live = play().GroundEnemy.get();
    ASSERT_TRUE(live);
    eng::Vec3 at = live->transform().position();
    // The enemy stays, standing where the live ground had it, on each ground in turn.
    play().EnemySpaw->transform().SetParent(nullptr, true);
    // Only after the enemy has been detached, since switching off a parent hides its children as
    // well.
    live->gameObject().SetActive(false);
    PopWords();
    const auto& sky = play().CamColor;
    const auto& light = hud().CamColor;
    // The colour index below runs up to 9, so both lists need at least ten entries.
    ASSERT_GE(sky.size(), 10u);
    ASSERT_EQ(light.size(), sky.size());
    for (int map = 1; map <= 64; ++map) {
        char name[16];
        std::snprintf(name, sizeof name, "Map/Map%02d", map);
        eng::GameObject* ground = eng::Resources::Instantiate(name, at, 0);
        ground->SetActive(true);
        for (bool night : {false, true}) {
            // Day uses entries 0 to 6 and night 7 to 9: map 64 takes 1 by day and 8 by night. Sky
            // and light share the index so that their colours belong together.
            size_t k = night ? 7 + size_t(map) % 3 : size_t(map) % 7;
            play().Cam->backgroundColor = sky[k];
            hud().ImageEffectLight->color = light[k];
            std::string frame = std::string(name) + (night ? " night" : " day");
            bool look = (map == 33 && night) || (map == 5 && !night);
            Measure(frame, look ? "/tmp/hud_contrast_map" + std::to_string(map) + ".png" : "");
        }
        // Taken out of the picture before the next ground appears in the same place.
        ground->SetActive(false);
    }
    for (const auto& [word, w] : worst) {
        std::printf("contrast %-16s %5.2f  (worst on %s)\n", word.c_str(), w.ratio,
                    w.frame.c_str());
        EXPECT_GE(w.ratio, kLeast) << word << " on " << w.frame;
    }
    // Guards against an empty pass: a word that was never shown has no entry in `worst`, and the
    // loop above would not notice.
    for (const char* word :
         {"TextScore", "TextBest", "DamgeEffet", "StatusEffect", "TextBulletMiss"})
        EXPECT_TRUE(worst.count(word)) << word << " was measured";
}

}  // namespace
