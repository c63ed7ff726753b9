// The game's art drawn for real: the fixture scene built by the asset loader, and a board of
// every sprite. Both are written to /tmp as PNGs to be looked at.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TreeLoader.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

using namespace eng;
using namespace rendertest;

namespace {

Color ColorOf(Pixel p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

bool Near(Pixel p, const char* hex, int tolerance = 6) {
    Pixel q;
    Color c = Color::Hex(hex);
    q = {uint8_t(c.r * 255 + 0.5f), uint8_t(c.g * 255 + 0.5f), uint8_t(c.b * 255 + 0.5f), 255};
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

// The roots, the random seed and the clock are static and shared by the whole process, so they are
// set again before each test. The render components are registered before any JSON names them.
struct GameArt : ::testing::Test {
    void SetUp() override {
        SpriteLibrary::SetRoot(GameSprites());
        RegisterRenderComponents();
        Resources::SetRoot(std::string(SKYSHOT_FIXTURES_DIR) + "/render");
        // A fixed seed makes the particles fall the same way on every run.
        Random::Seed(7);
        Time::Reset();
    }
    void TearDown() override { Resources::SetRoot({}); }
};

}  // namespace

TEST_F(GameArt, FixtureSceneDrawsWhereTheGeometryIs) {
    Scene scene;
    Resources::LoadScene("fixture_scene", scene);
    // The same size as the renderer created further down, so screen points can be used as pixel
    // positions in its picture.
    Screen::width = 1080;
    Screen::height = 1920;
    // The aim line starts at the muzzle and follows the barrel as drawn, mirror and all.
    GameObject* gun = scene.Find("Hero/Gun");
    ASSERT_NE(gun, nullptr);
    Vec2 muzzle;
    ASSERT_TRUE(gun->GetComponent<SpriteRenderer>()->sprite()->Anchor("muzzle", muzzle));
    Vec2 tip = gun->transform().TransformPoint(muzzle);
    // Transforming two points and subtracting them takes in the turn and the mirroring of the gun,
    // and normalising removes the scale. The barrel points to -x in the sprite's own units, so the
    // mirrored hero's barrel must come out with a positive x.
    Vec2 along = (gun->transform().TransformPoint(muzzle + Vec2{-1, 0}) - tip).Normalized();
    EXPECT_GT(along.x, 0) << "the mirrored hero aims to the right";
    auto* aim = scene.Find("AimLine")->GetComponent<LineRenderer>();
    aim->points = {Vec3(tip), Vec3(tip + along * 6.5f)};

    // A few frames so bullets leave trails and the burst spreads.
    GameObject* bullets[2] = {scene.Find("HeroBullet"), scene.Find("EnemyBullet")};
    // Eight steps of 1/60 s are about 0.13 s, in which each bullet moves 8 * 0.25 = 2 units along
    // its own rotation. The bullets move before the scene updates, so each update sees their new
    // places.
    for (int frame = 0; frame < 8; ++frame) {
        for (GameObject* b : bullets) {
            Vec3 p = b->transform().localPosition();
            float a = b->transform().localRotation() * kDeg2Rad;
            b->transform().SetLocalPosition(p + Vec3(std::cos(a), std::sin(a)) * 0.25f);
        }
        scene.Update(1 / 60.0f);
        scene.LateUpdate(1 / 60.0f);
        Time::Advance(1 / 60.0f);
    }
    auto* burst = scene.Find("Burst")->GetComponent<ParticleSystem>();
    // The burst has to outlast those frames, or the picture would show no particles.
    EXPECT_TRUE(burst->IsAlive());

    auto renderer = CreateHeadlessRenderer(1080, 1920);
    // A counter drawn over the world, the way the HUD will: text with its drop shadow.
    int hud = Renderer::AddOverlayPass([](Scene&, DrawList& list) {
        // Each shadow is drawn before its text and 3 pixels further right and down, so the text
        // covers most of it. Drawn the other way round, the shadow would lie over the glyphs.
        TextStyle shadow{64, Color::Hex("#00000080"), TextAlign::MiddleCenter, false};
        TextStyle text{64, Color{1, 1, 1, 1}, TextAlign::MiddleCenter, false};
        list.SpriteInRect(SpriteLibrary::Get("ui/panel"), {330, 80, 440, 120});
        list.SpriteInRect(SpriteLibrary::Get("item/coin"), {370, 105, 70, 70});
        shadow.color = Color::Hex("#4A2F1B40");
        text.color = Color::Hex("#4A2F1B");
        list.Text("金币 1280", {453, 83, 280, 120}, shadow);
        list.Text("金币 1280", {450, 80, 280, 120}, text);
        list.SpriteInRect(SpriteLibrary::Get("ui/button_primary"), {290, 1700, 500, 150});
        shadow.color = Color::Hex("#00000080");
        list.Text("开始游戏", {293, 1698, 500, 150}, shadow);
        text.color = Color{1, 1, 1, 1};
        list.Text("开始游戏", {290, 1695, 500, 150}, text);
    });
    renderer->Render(scene);
    // Passes are registered for all renderers, not for this one, so one left behind would draw in
    // later tests too.
    Renderer::RemoveOverlayPass(hud);
    std::string error;
    EXPECT_TRUE(renderer->SavePng("/tmp/render_fixture.png", error)) << error;

    Camera* cam = Camera::main();
    // Finds the pixel that shows a world point through the main camera. The checks below can then
    // be given in scene units instead of pixels.
    auto pixel = [&](Vec2 world) {
        Vec2 s = cam->WorldToScreenPoint(world);
        return renderer->ReadPixel(int(s.x), int(s.y));
    };
    EXPECT_TRUE(Near(renderer->ReadPixel(40, 1000), "#5EC8F2")) << "sky";
    // The sums keep a place and the offset from it apart: from the same height of -3.7, going 0.1
    // up meets grass and 0.4 down meets earth.
    EXPECT_TRUE(Near(pixel({-2.6f + 0.5f, -3.7f + 0.1f}), "#67C23A")) << "hero ground's grass";
    EXPECT_TRUE(Near(pixel({-2.6f, -3.7f - 0.4f}), "#B97A4A")) << "its earth";
    EXPECT_TRUE(Near(pixel({-2.3f, -3.5f + 1.3f - 0.2f}), "#F2C7A5")) << "the hero's face";
    // The coins are over the boss (Coin layer above Enemy).
    Vec3 coin = scene.Find("Coins/Coin1")->transform().position();
    // The coin's place is read from the scene, so the check follows it if the fixture moves it.
    // Enemy colours here would mean that the layers were drawn in the wrong order.
    EXPECT_TRUE(Near(pixel({coin.x + 0.045f, coin.y + 0.012f}), "#FFC83D"))
        << "a coin's gold: " << pixel({coin.x + 0.045f, coin.y + 0.012f});
    // The aim line: white blended over whatever is under it, halfway along.
    Pixel onLine = pixel(tip + along * 1.5f);
    // Pure white sums to 3. The bare sky, #5EC8F2, sums to about 2.1, so it would not pass without
    // the line over it.
    EXPECT_GT(ColorOf(onLine).r + ColorOf(onLine).g + ColorOf(onLine).b, 2.5f);
    // The HUD text drew something dark over the cream panel.
    bool ink = false;
    // Row 140 is the middle of the text's rectangle, 80 + 120 / 2. The row is searched because
    // where a stroke falls depends on the font, and the wide tolerance takes in softened glyph
    // edges.
    for (int x = 500; x < 700 && !ink; ++x)
        ink = Near(renderer->ReadPixel(x, 140), "#4A2F1B", 30);
    EXPECT_TRUE(ink) << "text pixels in the counter";
}

TEST_F(GameArt, BoardOfEverySprite) {
    Scene scene;
    auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
    cam->backgroundColor = Color::Hex("#6F8FAF");
    auto names = SpriteLibrary::AllNames();
    int id = Renderer::AddOverlayPass([&](Scene&, DrawList& list) {
        const int cols = 8;
        const float w = 1080.0f / cols;
        // The division rounds the number of rows up: 100 names in 8 columns make 13 rows of about
        // 147 pixels. With 12 rows or fewer the cap of 150 applies, so the cells do not stretch.
        const float h = std::min(150.0f, 1920.0f / float((names.size() + cols - 1) / cols));
        for (size_t i = 0; i < names.size(); ++i) {
            // Fills row by row: name 10 goes to column 2 of row 1, at x = 270.
            float x = w * float(i % cols), y = h * float(i / cols);
            // Leaves 8 pixels above the sprite and 38 below it, where the name is written.
            Rect cell{x + 10, y + 8, w - 20, h - 46};
            list.FillRoundRect({x + 4, y + 4, w - 8, h - 8}, 12, Color::Hex("#FFFFFF22"));
            const VectorSprite& s = SpriteLibrary::Get(names[i]);
            // Tintable white parts are shown in a costume colour.
            Color tint = s.name == "people/body"   ? Color::Hex("#E94B3C")
                         : s.name == "people/legs" ? Color::Hex("#3D7FE0")
                         : s.name == "ui/bar_fill" ? Color::Hex("#5BD35B")
                                                   : Color{};
            list.SpriteInRect(s, cell, tint, true);
            TextStyle label{20, Color{1, 1, 1, 1}, TextAlign::LowerCenter, false};
            list.Text(names[i], {x, y, w, h - 6}, label);
        }
    });
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    renderer->Render(scene);
    // The pass holds references to this test's locals, so it must be gone before they are.
    Renderer::RemoveOverlayPass(id);
    std::string error;
    EXPECT_TRUE(renderer->SavePng("/tmp/render_artboard.png", error)) << error;
}

TEST(RenderText, CachesEachTextOnceAndNamesTheFontSetting) {
    Scene scene;
    auto renderer = CreateHeadlessRenderer(400, 200);
    std::string shown = "第1关";
    TextCache* cache = nullptr;
    Vec2 measured;
    // Captures by reference, so changing the string between two renders changes what the next
    // frame draws. It also hands out the cache, which can be reached only through the draw list
    // and is read below while the renderer still lives.
    int id = Renderer::AddOverlayPass([&](Scene&, DrawList& list) {
        cache = list.textCache();
        TextStyle style{48, Color{1, 1, 1, 1}, TextAlign::MiddleCenter, false};
        measured = list.MeasureText(shown, 48);
        list.Text(shown, {0, 0, 400, 200}, style);
        list.Text(shown, {0, 0, 200, 100}, style);
    });
    renderer->Render(scene);
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(cache->error().empty()) << cache->error();
    EXPECT_GT(measured.x, 48) << "three glyphs at 48 px";
    EXPECT_NEAR(measured.y, 48, 16);
    renderer->Render(scene);
    EXPECT_EQ(cache->misses(), 1u) << "one texture for the same text and size, frame after frame";
    // Each frame looks the text up three times, once to measure and twice to draw. Two frames make
    // 6 lookups: the first misses and the other 5 hit, so neither the measuring nor the different
    // rectangles cost a texture of their own.
    EXPECT_EQ(cache->hits(), 5u);
    shown = "第2关";
    renderer->Render(scene);
    EXPECT_EQ(cache->misses(), 2u) << "a changed text is rasterised once";
    bool lit = false;
    // Searches the middle row around x = 200, the centre of the larger rectangle, since the font
    // decides which pixels are covered.
    for (int x = 150; x < 250 && !lit; ++x)
        lit = renderer->ReadPixel(x, 100).r > 200;
    EXPECT_TRUE(lit) << "glyphs reach the pixels";
    Renderer::RemoveOverlayPass(id);

    std::string error;
    ASSERT_FALSE(TextCache::FontPath(error).empty()) << error;
    setenv("SKYSHOT_FONT", "/nonexistent/font.ttf", 1);
    // A font named by the variable but not there is an error that names the variable. It does not
    // fall back to the font found a moment ago.
    EXPECT_TRUE(TextCache::FontPath(error).empty());
    EXPECT_NE(error.find("SKYSHOT_FONT"), std::string::npos) << error;
    unsetenv("SKYSHOT_FONT");
}

// Render components read from JSON: a wrong value stops the load at its JSON path.
TEST_F(GameArt, ReadersPointAtTheBadField) {
    // One faulty component, the JSON path the error must carry, and a piece of its message. For a
    // missing key the path names the key that should have been there, as with the particle shape
    // that needs a sprite.
    struct Case {
        const char* component;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type":"SpriteRenderer","sprite":"ground/nosuch"})", "/components/0/sprite",
         "no file"},
        {R"({"type":"SpriteRenderer","sprite":"item/coin","sortingLayer":"Sky"})",
         "/components/0/sortingLayer", "no such sorting layer"},
        {R"({"type":"SpriteRenderer","colour":"#FFFFFF"})", "/components/0/colour", "unknown key"},
        {R"({"type":"LineRenderer","points":[[0,0],[1]]})", "/components/0/points", "[x, y]"},
        {R"({"type":"Camera","backgroundColor":"skyblue"})", "/components/0/backgroundColor",
         "not a colour"},
        {R"({"type":"ParticleSystem","shape":"star"})", "/components/0/shape", "\"circle\""},
        {R"({"type":"ParticleSystem","shape":"sprite"})", "/components/0/sprite", "needs a sprite"},
        {R"({"type":"ParticleSystem","startSpeed":[1,2,3]})", "/components/0/startSpeed",
         "[min, max]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A new scene for each case, so whatever a failed load had already built does not reach
        // the next one.
        Scene scene;
        // The component is the only one in its array, which is why the expected paths begin with
        // /components/0.
        Json node = Json::parse(std::string(R"({"name":"A","components":[)") + c.component + "]}");
        LoadContext ctx("inline.json");
        // Caught by hand instead of with EXPECT_THROW, because both the path and the message are
        // checked.
        try {
            BuildTree(node, scene, nullptr, ctx);
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.jsonPath(), c.path) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // And a good one keeps what it was given.
    Scene scene;
    Json node = Json::parse(R"({"name":"A","components":[{"type":"SpriteRenderer",
        "sprite":"item/coin","color":"gold","flipX":true,"sortingLayer":"Coin","sortingOrder":3}]})");
    LoadContext ctx("inline.json");
    BuiltTree tree = BuildTree(node, scene, nullptr, ctx);
    auto* s = tree.root->GetComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    // Compares addresses: the component must point at the library's own sprite, not at a copy.
    EXPECT_EQ(s->sprite(), &SpriteLibrary::Get("item/coin"));
    // The colour was given by name, so this also checks that "gold" resolves to its hex value.
    EXPECT_EQ(s->color, Color::Hex("#FFC83D"));
    EXPECT_TRUE(s->flipX);
    EXPECT_EQ(s->sortingLayerName(), "Coin");
    EXPECT_EQ(s->sortingOrder, 3);
}
