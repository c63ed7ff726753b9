/*
 * Renders canvases without a window and checks the picture by reading pixels back. The fixture
 * registers DrawCanvases as an overlay pass, which is what brings the UI into the rendered frame,
 * and points the sprite library at the test sprites. Tests build a scene, render it and probe it
 * in canvas coordinates: IsColor for flat areas, CountNear for text. Changes to the scene show
 * only after another Render call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

// Signed channels, so that a difference can go below zero before std::abs is applied.
struct Rgb {
    int r, g, b;
};

// ToRGBA8 packs red into the top byte and alpha into the lowest, which is dropped here. "#FF8A3D"
// becomes 0xFF8A3DFF and gives 255, 138, 61.
Rgb Hex(const char* hex) {
    uint32_t v = Color::Hex(hex).ToRGBA8();
    return {int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255)};
}

// Canvas point (origin at the centre, y up) to screen pixels at 1080 x 1920.
Pixel At(Renderer& r, float x, float y) {
    // Canvas y points up and pixel rows count down, hence the minus: (-150, 600) is read at pixel
    // (390, 360).
    return r.ReadPixel(int(540 + x), int(960 - y));
}

::testing::AssertionResult IsColor(Pixel p, const char* hex) {
    Rgb want = Hex(hex);
    // Each channel may be off by 3, which leaves room for rounding in blending and colour
    // conversion.
    if (std::abs(p.r - want.r) <= 3 && std::abs(p.g - want.g) <= 3 && std::abs(p.b - want.b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel " << int(p.r) << "," << int(p.g) << "," << int(p.b) << " is not " << hex;
}

// Pixels of a canvas rectangle close to a colour: a text was drawn there in it.
int CountNear(Renderer& r, UiRect rect, const char* hex) {
    // Samples every second unit in both directions, so one hit stands for about four pixels. The
    // three channel differences are added and must stay below 30, which still accepts glyph pixels
    // slightly blended with what lies behind them.
    Rgb want = Hex(hex);
    int n = 0;
    for (float y = rect.min.y; y < rect.max.y; y += 2)
        for (float x = rect.min.x; x < rect.max.x; x += 2) {
            Pixel p = At(r, x, y);
            n += std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) < 30;
        }
    return n;
}

// The overlay pass is registered with the Renderer class and not with one renderer. The number in
// pass is needed to remove it again, or it would stay on for later tests.
class UiDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteLibrary::SetRoot(std::string(SKYSHOT_FIXTURES_DIR) + "/ui/sprites");
        pass = Renderer::AddOverlayPass(DrawCanvases);
    }
    void TearDown() override {
        Renderer::RemoveOverlayPass(pass);
        SpriteLibrary::SetRoot(std::string(SKYSHOT_ASSETS_DIR) + "/sprites");
    }
    int pass = 0;
};

Text* AddText(UiScene& ui, const std::string& name, GameObject& parent, Vec2 pos, Vec2 size,
              const char* text, int fontSize, const char* color) {
    Text* t = ui.AddRect(name, parent, pos, size)->gameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = Color::Hex(color);
    return t;
}

TEST_F(UiDrawTest, ACanvasDrawsFillsSpritesTextsAndButtons) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    GameObject& root = canvas->gameObject();
    Image* panel = root.AddComponent<Image>();
    panel->color = Color::Hex("#FFF6E5");

    ui.AddImage("HpBack", root, {0, 600}, {600, 80})->color = Color::Hex("#B8B8B8");
    // Same rectangle as HpBack and added after it, so it is drawn on top. At a fill of 0.5 the
    // left half hides the grey and the right half lets it show.
    Image* hp = ui.AddImage("HpFill", root, {0, 600}, {600, 80});
    hp->color = Color::Hex("#5BD35B");
    hp->type = Image::Type::Filled;
    hp->SetFillAmount(0.5f);

    Image* coin = ui.AddImage("Coin", root, {-340, 250}, {200, 200});
    coin->sprite = "ui/coin";
    coin->type = Image::Type::Filled;
    coin->fill = {FillMethod::Radial360, 2, true, 0.3f};  // from the top, clockwise: 108 degrees

    // Added before the title so that the title is drawn over its shadow.
    AddText(ui, "TitleShadow", root, {6, 244}, {500, 220}, "胜利", 160, "#00000080");
    AddText(ui, "Title", root, {0, 250}, {500, 220}, "胜利", 160, "#FFFFFF");
    AddText(ui, "Best", root, {0, 0}, {800, 100}, "最佳记录 : 12", 60, "#4A2F1B");

    Image* start = ui.AddImage("ButtonStart", root, {0, -400}, {600, 200});
    start->sprite = "ui/button";
    Button* button = start->gameObject().AddComponent<Button>();
    AddText(ui, "Label", start->gameObject(), {}, {600, 200}, "开始", 80, "#FFFFFF");

    auto renderer = CreateHeadlessRenderer(1080, 1920);
    ASSERT_TRUE(renderer);
    renderer->Render(ui.scene);
    std::string error;
    EXPECT_TRUE(renderer->SavePng("/tmp/ui_fixture.png", error)) << error;

    EXPECT_TRUE(IsColor(At(*renderer, -150, 600), "#5BD35B"));  // the filled half
    EXPECT_TRUE(IsColor(At(*renderer, 150, 600), "#B8B8B8"));   // the empty half
    // The coin's shown wedge runs clockwise from 90 to -18 degrees.
    auto coinAt = [&](float degrees, float radius) {
        // These angles start at the right and run counter-clockwise. The wedge covers 108 degrees
        // down from 90, so -10 and 45 hit the coin while -30 and 135 see the panel behind it. The
        // radii 40 and 80 reach two differently coloured parts of the coin.
        float r = degrees * kDeg2Rad;
        return At(*renderer, -340 + radius * std::cos(r), 250 + radius * std::sin(r));
    };
    EXPECT_TRUE(IsColor(coinAt(-10, 40), "#FFE08A"));
    EXPECT_TRUE(IsColor(coinAt(45, 80), "#FFC83D"));
    EXPECT_TRUE(IsColor(coinAt(-30, 40), "#FFF6E5"));
    EXPECT_TRUE(IsColor(coinAt(135, 40), "#FFF6E5"));
    EXPECT_TRUE(IsColor(At(*renderer, -250, -400), "#FF8A3D"));  // button face
    // The panel itself does not count as white: "#FFF6E5" differs by 0 + 9 + 26 = 35, above the
    // limit of 30. The hits must come from the title.
    EXPECT_GT(CountNear(*renderer, {{-250, 150}, {250, 350}}, "#FFFFFF"), 200);
    EXPECT_GT(CountNear(*renderer, {{-400, -50}, {400, 50}}, "#4A2F1B"), 200);
    EXPECT_GT(CountNear(*renderer, {{-200, -450}, {200, -350}}, "#FFFFFF"), 50);

    // Held down, the button shows its pressed tint.
    ui.Frame({Down({540 - 250, 960 + 400})});
    ASSERT_TRUE(button->pressed());
    renderer->Render(ui.scene);
    // The expected colour is worked out from the button's own pressedColor, so another tint would
    // not break the test.
    Color pressed = Color::Hex("#FF8A3D") * button->pressedColor;
    uint32_t v = pressed.ToRGBA8();
    // Room for "#", six digits and the terminator. The shift by 8 drops the alpha byte.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", unsigned(v >> 8));
    EXPECT_TRUE(IsColor(At(*renderer, -250, -400), hex));
}

TEST_F(UiDrawTest, AHiddenCanvasDrawsNothingAndTheTopCanvasDrawsLast) {
    UiScene ui;
    Canvas* low = ui.AddCanvas("Low", 0);
    Canvas* high = ui.AddCanvas("High", 1);
    ui.AddImage("Red", low->gameObject(), {}, {400, 400})->color = Color::Hex("#F0533D");
    ui.AddImage("Teal", high->gameObject(), {}, {200, 200})->color = Color::Hex("#2EC4B6");
    // The high canvas made first: drawing follows the sort order, not creation.
    high->gameObject().transform().SetSiblingIndex(0);
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    ASSERT_TRUE(renderer);
    renderer->Render(ui.scene);
    EXPECT_TRUE(IsColor(At(*renderer, 0, 0), "#2EC4B6"));
    // The teal square reaches 100 units from the centre and the red one 200, so at 150 only red
    // can be seen.
    EXPECT_TRUE(IsColor(At(*renderer, 150, 150), "#F0533D"));
    // The same scene is drawn again by the same renderer. With the upper canvas off, the centre
    // must show the red that was underneath.
    high->SetEnabled(false);
    renderer->Render(ui.scene);
    EXPECT_TRUE(IsColor(At(*renderer, 0, 0), "#F0533D"));
}

}  // namespace
