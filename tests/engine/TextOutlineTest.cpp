// A text's outline: read from a layout, drawn as a ring of its colour round the glyphs (and only
// there), fading with the text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/TreeLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

// Pixels of the frame's middle band close to a colour.
int CountNear(Renderer& r, Color c) {
    // Red sits in the top byte of the packed value, then green and blue; the alpha in the lowest
    // byte plays no part in the match.
    uint32_t v = c.ToRGBA8();
    int want[3] = {int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255)};
    int n = 0;
    // Reads every second pixel both ways, 100 rows by 400 columns, so the result counts samples
    // out of 40000, roughly a quarter of the matching pixels. The band is the 800 by 200 rectangle
    // in the middle of a 1080 by 1920 frame.
    for (int y = 860; y < 1060; y += 2)
        for (int x = 140; x < 940; x += 2) {
            Pixel p = r.ReadPixel(x, y);
            // A sample matches when its three channel differences add up to less than 24; the
            // comparison adds 0 or 1.
            n += std::abs(p.r - want[0]) + std::abs(p.g - want[1]) + std::abs(p.b - want[2]) < 24;
        }
    return n;
}

TEST(TextOutline, ALayoutNamesItsColourAndWidth) {
    RegisterUiComponents();
    UiScene ui;
    LoadContext ctx("inline.json");
    BuiltTree t = BuildTree(Json::parse(R"({"name": "A", "rect": {}, "components": [
        {"type": "Text", "text": "7", "outlineColor": "#24160C", "outlineWidth": 6}]})"),
                            ui.scene, nullptr, ctx);
    Text* text = t.root->GetComponent<Text>();
    EXPECT_EQ(text->outlineColor, Color::Hex("#24160C"));
    EXPECT_EQ(text->outlineWidth, 6);
    // A negative width makes the build throw, so this attempt gets a context of its own.
    LoadContext bad("inline.json");
    EXPECT_THROW(BuildTree(Json::parse(R"({"name": "B", "rect": {}, "components": [
        {"type": "Text", "text": "7", "outlineWidth": -2}]})"),
                           ui.scene, nullptr, bad),
                 AssetError);
}

TEST(TextOutline, TheRingIsDrawnRoundTheGlyphsAndFadesWithThem) {
    SpriteLibrary::SetRoot(std::string(SKYSHOT_FIXTURES_DIR) + "/ui/sprites");
    // The pass list and the sprite root are shared by the whole process, so both are put back at
    // the end of the test for the ones that follow.
    int pass = Renderer::AddOverlayPass(DrawCanvases);
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    // The backdrop is far from both counted colours: it differs from white by 9 + 54 + 87 = 150
    // and from the ring by much more, so it never adds to either count.
    canvas->gameObject().AddComponent<Image>()->color = Color::Hex("#F6C9A8");
    Text* text = ui.AddRect("Word", canvas->gameObject(), {0, 0}, {800, 200})
                     ->gameObject()
                     .AddComponent<Text>();
    text->text = "点击屏幕开始";
    text->fontSize = 100;
    text->color = Color::Hex("#FFFFFF");
    const Color ring = Color::Hex("#24160C");
    // The colour alone draws no ring: the first render has it set with the width untouched, and
    // its count has to be 0.
    text->outlineColor = ring;
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    ASSERT_TRUE(renderer);

    renderer->Render(ui.scene);
    int bare = CountNear(*renderer, ring);
    text->outlineWidth = 6;
    renderer->Render(ui.scene);
    int ringed = CountNear(*renderer, ring);
    int white = CountNear(*renderer, Color::Hex("#FFFFFF"));
    EXPECT_EQ(bare, 0);
    EXPECT_GT(ringed, 1000);
    EXPECT_GT(white, 1000) << "the glyphs stay on top of their ring";

    // Half the ring over the backdrop gives about (141, 111, 90), some 270 away from the full ring
    // colour, so not one sample matches. A ring still drawn at full strength would.
    text->color.a = 0.5f;
    renderer->Render(ui.scene);
    EXPECT_EQ(CountNear(*renderer, ring), 0) << "a half-faded text has a fainter ring still";
    Renderer::RemoveOverlayPass(pass);
    SpriteLibrary::SetRoot(std::string(SKYSHOT_ASSETS_DIR) + "/sprites");
}

}  // namespace
