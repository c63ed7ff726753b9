// What a player sees of a fight, read back from drawn frames: the words in their colours with a
// dark ring round them, the boss pill, the boss's own portrait, and the shot markers on a drawn
// object. Frames are saved as /tmp/fight_looks_*.png for a look.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/assets/Resources.h"
#include "engine/object/ColorSpace.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/core/Register.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiController.h"
#include "game/world/EffectController.h"
#include "tests/game/FightFixture.h"

namespace {

using Json = nlohmann::ordered_json;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The screen pixels a UI element's rectangle covers.
Box ScreenBox(const eng::Graphic& g, int width, int height) {
    eng::Affine2 toScreen = eng::UiLayout::LocalToScreen(g.transform());
    eng::UiRect r = g.rect();
    Box b{width, height, 0, 0};
    for (eng::Vec2 corner :
         {r.min, r.max, eng::Vec2{r.min.x, r.max.y}, eng::Vec2{r.max.x, r.min.y}}) {
        eng::Vec2 p = toScreen.Apply(corner);
        b.x0 = std::min(b.x0, int(p.x));
        b.y0 = std::min(b.y0, int(p.y));
        b.x1 = std::max(b.x1, int(p.x) + 1);
        b.y1 = std::max(b.y1, int(p.y) + 1);
    }
    b.x0 = std::clamp(b.x0, 0, width);
    b.x1 = std::clamp(b.x1, 0, width);
    b.y0 = std::clamp(b.y0, 0, height);
    b.y1 = std::clamp(b.y1, 0, height);
    return b;
}

bool Near(eng::Pixel p, eng::Color c, int tolerance) {
    auto d = [&](uint8_t v, float f) { return std::abs(int(v) - int(f * 255 + 0.5f)); };
    return d(p.r, c.r) <= tolerance && d(p.g, c.g) <= tolerance && d(p.b, c.b) <= tolerance;
}

eng::Color Palette(const char* name) {
    eng::Color c;
    EXPECT_TRUE(eng::SpriteLibrary::PaletteColor(name, c)) << name;
    return c;
}

// Pixels of a colour in a box of the last drawn frame.
int Ink(eng::Renderer& r, Box b, eng::Color c, int tolerance = 12, int step = 1) {
    int n = 0;
    for (int y = b.y0; y < b.y1; y += step)
        for (int x = b.x0; x < b.x1; x += step)
            n += Near(r.ReadPixel(x, y), c, tolerance);
    return n;
}

class FightLooks : public fighttest::Driven {
  protected:
    game::UiHeartBar& hud() { return *play().UiController->UiHeartBar; }
    eng::Renderer& Draw(const std::string& name) {
        eng::Renderer& r = *app.renderer();
        r.Render(app.scene());
        std::string error;
        EXPECT_TRUE(r.SavePng("/tmp/fight_looks_" + name + ".png", error)) << error;
        return r;
    }
    // A word is drawn in its own colour with the dark ring round it.
    void ExpectWord(const eng::Text& text, const std::string& name) {
        SCOPED_TRACE(name + " \"" + text.text + "\"");
        eng::Renderer& r = Draw(name);
        Box b = ScreenBox(text, 1080, 1920);
        EXPECT_GT(Ink(r, b, text.color), 40) << "the word's own colour";
        EXPECT_GT(Ink(r, b, Palette("text_outline")), 40) << "the ring round it";
        EXPECT_GE(text.fontSize, 40);
    }
    // Frames until the text is shown whole, at most `seconds`.
    bool Whole(const eng::Text& text, float seconds = 3) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (text.isActiveAndEnabled() && text.color.a >= 0.99f &&
                text.transform().localScale().x >= 0.95f)
                return true;
            app.RunFrame();
        }
        return false;
    }
};

TEST_F(FightLooks, WordsOfAFightAreDrawnInTheirColoursWithARing) {
    ASSERT_EQ(Run("start level 1"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["hero"].is_object() && s["grounds"] == 1; }));
    Run("wait 1.5");
    const eng::Text& prompt = *hud().TextTabToStart->TexttabToStart;
    ASSERT_TRUE(Whole(prompt));
    ExpectWord(prompt, "prompt");
    ExpectWord(*hud().TextBest, "best");
    ExpectWord(*hud().TextScore, "score");

    ASSERT_EQ(Run("tap"), "ok");
    ASSERT_TRUE(WaitForAim());
    ASSERT_EQ(Run("shoot body"), "ok body");
    const eng::Text& damage = *hud().DamgeEffet->TextEffect;
    ASSERT_TRUE(Whole(damage));
    ExpectWord(damage, "damage");

    ASSERT_TRUE(WaitForAim(15));
    ASSERT_EQ(Run("shoot head"), "ok head");
    const eng::Text& word = *hud().StatusEffect->TextEffect;
    ASSERT_TRUE(Whole(word));
    ExpectWord(word, "headshot");
}

TEST_F(FightLooks, TheMissWordHasItsRing) {
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot miss"), "ok miss");
    const eng::Text& miss = *hud().TextBulletMiss;
    ASSERT_TRUE(
        WaitFor([&](const Json&) { return miss.isActiveAndEnabled() && miss.text == "MISS"; }, 3));
    ASSERT_TRUE(Whole(miss));
    ExpectWord(miss, "miss");
}

// A ground, body and wall hit each leave their marker on an object the frame draws.
TEST_F(FightLooks, ShotMarkersPlayOnDrawnObjects) {
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot body"), "ok body");
    bool ring = false, marker = false;
    WaitFor([](const Json&) { return false; }, 0.4f,
            [&](const Json&) {
                eng::GameObject* r = play().EffectController->ShotEffectSpaw.get();
                eng::GameObject* m = play().HeadShootEffect.get();
                ring |= r && r->activeInHierarchy() && &r->scene() == &app.scene();
                marker |= m && m->activeInHierarchy() && &m->scene() == &app.scene();
            });
    EXPECT_TRUE(ring) << "the hit ring of a body hit";
    EXPECT_TRUE(marker) << "the shot marker";

    ASSERT_TRUE(WaitForAim(15));
    marker = false;
    play().HeadShootEffect = nullptr;
    ASSERT_EQ(Run("shoot miss"), "ok miss");
    WaitFor([](const Json&) { return false; }, 1.5f,
            [&](const Json&) {
                eng::GameObject* m = play().HeadShootEffect.get();
                marker |= m && m->activeInHierarchy() && &m->scene() == &app.scene();
            });
    EXPECT_TRUE(marker) << "the shot marker of a missed volley";
}

// Through a whole day and night from the home sky: every frame of every change keeps its colour
// (no grey or mud halfway), and each change comes to rest on a palette sky, drawn as such.
TEST_F(FightLooks, TheSkyRestsOnPaletteColoursAndNeverPassesGrey) {
    std::vector<eng::Color> skies;
    for (const char* name :
         {"sky_dawn", "sky_morning", "sky_noon", "sky_afternoon", "sky_golden", "sky_sunset",
          "sky_dusk", "sky_night", "sky_night_deep", "sky_midnight", "sky_home"})
        skies.push_back(Palette(name));
    eng::Camera& cam = *play().Cam;
    play().Rcolor = 0;
    for (size_t change = 0; change < play().CamColor.size() + 1; ++change) {
        eng::Color from = cam.backgroundColor;
        eng::Color to = play().CamColor[size_t(play().Rcolor)];
        float least = 0.7f * std::min(eng::ToOklch(from).C, eng::ToOklch(to).C);
        play().RanomColor();
        for (int frame = 0; frame < 3 * 60 + 2; ++frame) {
            app.RunFrame();
            ASSERT_GE(eng::ToOklch(cam.backgroundColor).C, least)
                << "change " << change << ", frame " << frame;
        }
        auto palette = [&](eng::Color c) {
            return std::any_of(skies.begin(), skies.end(), [&](eng::Color s) {
                return std::abs(s.r - c.r) + std::abs(s.g - c.g) + std::abs(s.b - c.b) < 1e-3f;
            });
        };
        ASSERT_TRUE(palette(cam.backgroundColor)) << "change " << change;
        eng::Renderer& r = *app.renderer();
        r.Render(app.scene());
        EXPECT_GT(Ink(r, {0, 0, 1080, 1920}, cam.backgroundColor, 2, 4), 2000)
            << "the sky drawn at rest, change " << change;
    }
}

// The HUD alone over a light sky: what the boss's arrival shows.
class BossLooks : public hudtest::HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        game::RegisterCoreComponents();  // the boss templates the portraits are read against
        eng::GameObject* camera = scene.CreateObject("Camera");
        camera->transform().SetLocalPosition({0, 0, -10});
        cam = camera->AddComponent<eng::Camera>();
        cam->backgroundColor = Palette("sky_dawn");
        renderer = eng::CreateHeadlessRenderer(1080, 1920);
        ASSERT_TRUE(renderer);
        hud->Onshow();
        hud->TextTabToStart->gameObject().SetActive(false);
    }
    eng::Renderer& Draw(const std::string& name) {
        renderer->Render(scene);
        std::string error;
        EXPECT_TRUE(renderer->SavePng("/tmp/fight_looks_" + name + ".png", error)) << error;
        return *renderer;
    }
    void BossNext(int level) {
        gp->IndexMap = level;
        data->Data().Level = level;
        gp->CountEnemy = 99;
        hud->EffectTextCreep();
        Run(0.6f);
    }
    eng::Camera* cam = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
};

TEST_F(BossLooks, TheBossPillIsGoldOnDarkNotPink) {
    BossNext(1);
    eng::Renderer& r = Draw("boss_pill");
    Box pill = ScreenBox(*hud->ImageBossName, 1080, 1920);
    EXPECT_EQ(Ink(r, pill, eng::MixOklch(Palette("hp_low"), Palette("sky_dawn"), 0.3f), 20), 0)
        << "no pink of a red badge over the sky";
    EXPECT_GT(Ink(r, pill, Palette("gold")), 40) << "the gold word";
    // The pill shows at seven tenths over the sky.
    eng::Color pill70 = Palette("boss_dark"), sky = Palette("sky_dawn");
    eng::Color dark{pill70.r * 0.7f + sky.r * 0.3f, pill70.g * 0.7f + sky.g * 0.3f,
                    pill70.b * 0.7f + sky.b * 0.3f, 1};
    EXPECT_GT(Ink(r, pill, dark, 8), 4000) << "the dark pill";
}

// The portrait that announces a boss shows that boss: its costume's body tint is in the picture.
TEST_F(BossLooks, ThePortraitIsTheBossOwnLook) {
    for (int level : {1, 2, 7}) {
        SCOPED_TRACE("level " + std::to_string(level));
        BossNext(level);
        std::string look = gp->NameSpriteHero.at(size_t(hud->BossType));
        EXPECT_EQ(hud->ImageBoss->sprite, "Player/" + look);
        hud->BossLife = false;
        hud->BossEffect();
        Run(0.8f);
        eng::Renderer& r = Draw("portrait_" + look);
        eng::GameObject* boss = eng::Resources::Load("Boss/" + look);
        eng::GameObject* body = boss->Find("Body");
        ASSERT_TRUE(body);
        eng::Color tint = body->GetComponent<eng::SpriteRenderer>()->color;
        EXPECT_GT(Ink(r, ScreenBox(*hud->ImageBoss, 1080, 1920), tint, 16), 200) << look;
        hud->BossEffectEnd();
        Run(1.2f);
    }
    Draw("portrait_home");  // for a look: the portrait beside the pill once play resumes
}

}  // namespace
