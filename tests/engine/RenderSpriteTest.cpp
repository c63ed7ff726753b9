// The vector sprite format: parsing, errors that point at the shape, and tessellation.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/render/Tessellate.h"
#include "engine/render/VectorSprite.h"

using namespace eng;

namespace {

// Adds up the index triples as triangles. The cross product of two sides is twice a triangle's
// area: (0,0), (2,0), (0,1) gives 2, so area 1. fabs makes the winding irrelevant, and overlapping
// triangles count twice, so both gaps and overlaps move the sum away from the shape's true area.
// Writing the bound as i + 2 keeps an empty index list from wrapping below zero.
float MeshArea(const VectorSprite& s) {
    float area = 0;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        Vec2 a = s.positions[s.indices[i]], b = s.positions[s.indices[i + 1]],
             c = s.positions[s.indices[i + 2]];
        area += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

// The library's root is static state shared by the whole test program, so each test switches to
// the fixture sprites and hands the game's root back afterwards, even when it fails.
struct LibraryRoot : ::testing::Test {
    void SetUp() override { SpriteLibrary::SetRoot(rendertest::FixtureSprites()); }
    void TearDown() override { SpriteLibrary::SetRoot(rendertest::GameSprites()); }
};
using RenderSprite = LibraryRoot;

}  // namespace

TEST_F(RenderSprite, ShapesTessellateToTheirArea) {
    struct Case {
        const char* shape;
        float area, tolerance;
    };
    // Straight shapes must match almost exactly; curves get more room because flat triangles only
    // approximate them. The rounded rectangle is 2 x 2 less its corners: four times 0.25 - 0.25 *
    // pi / 4 makes 1 - pi / 4, leaving about 3.785. The two polygons are the same L, 4 - 1 = 3,
    // with its points in opposite order, so either winding must work.
    const Case cases[] = {
        {R"({"type":"rect","center":[1,1],"size":[2,3],"rotation":30,"color":"#ffffff"})", 6,
         1e-4f},
        {R"({"type":"circle","center":[0,0],"radius":1,"color":"#ffffff"})", kPi, 0.03f},
        {R"({"type":"ellipse","center":[0,0],"radii":[2,1],"color":"#ffffff"})", 2 * kPi, 0.05f},
        {R"({"type":"roundrect","center":[0,0],"size":[2,2],"radius":0.5,"color":"#ffffff"})",
         4 - (1 - kPi / 4), 0.02f},
        // A concave "L": ear clipping must not fill the notch.
        {R"({"type":"polygon","points":[[0,0],[2,0],[2,1],[1,1],[1,2],[0,2]],"color":"#ffffff"})",
         3, 1e-4f},
        {R"({"type":"polygon","points":[[0,2],[1,2],[1,1],[2,1],[2,0],[0,0]],"color":"#ffffff"})",
         3, 1e-4f},
        {R"({"type":"line","points":[[0,0],[4,0]],"width":0.5,"color":"#ffffff"})", 2, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        auto s = SpriteLibrary::Parse("t", std::string(R"({"shapes":[)") + c.shape + "]}");
        EXPECT_NEAR(MeshArea(*s), c.area, c.tolerance);
        // Colours are stored per vertex, parallel to the positions, so the counts must agree.
        EXPECT_EQ(s->colors.size(), s->positions.size());
    }
}

TEST_F(RenderSprite, ColoursBoundsAnchorsAndBorder) {
    auto s = SpriteLibrary::Parse("t", R"({
        "anchors": {"muzzle": [-0.5, 0.1]}, "border": [0.1, 0.2, 0.3, 0.4],
        "shapes": [{"type":"rect","center":[0,0],"size":[1,2],"color":"tred","alpha":0.5},
                   {"type":"circle","center":[2,0],"radius":0.5,"color":"#00FF0080"}]})");
    // Vertices follow the order of the shapes: the front colour belongs to the rectangle and the
    // back one to the circle, whose hex alpha 80 is 128 of 255.
    EXPECT_EQ(s->colors.front(), (Color{1, 0, 0, 0.5f})) << "palette colour with alpha";
    EXPECT_NEAR(s->colors.back().a, 128 / 255.0f, 1e-6);
    // The bounds enclose both shapes: the rectangle reaches left to -0.5 and down to -1, the
    // circle right to 2 + 0.5.
    EXPECT_NEAR(s->boundsMin.x, -0.5f, 1e-5);
    EXPECT_NEAR(s->boundsMax.x, 2.5f, 1e-5);
    EXPECT_NEAR(s->boundsMin.y, -1, 1e-5);
    Vec2 muzzle;
    ASSERT_TRUE(s->Anchor("muzzle", muzzle));
    EXPECT_EQ(muzzle, (Vec2{-0.5f, 0.1f}));
    EXPECT_FALSE(s->Anchor("grip", muzzle));
    EXPECT_TRUE(s->sliced());
    EXPECT_FLOAT_EQ(s->border[3], 0.4f);

    // The four numbers are the minimum and maximum corners, so -1 to 1 on each axis gives a size
    // of 2 x 2 even with no shapes.
    auto boxed = SpriteLibrary::Parse("t", R"({"bounds":[-1,-1,1,1],"shapes":[]})");
    EXPECT_EQ(boxed->size(), (Vec2{2, 2})) << "declared bounds win over the shapes'";
}

TEST_F(RenderSprite, ErrorsNameTheSpriteAndTheShape) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The expected text is only a part of the message. Shapes are numbered from 0, so /shapes/1 is
    // the second one; its points (0,0), (1,1), (2,2) lie on one line and enclose nothing.
    const Case cases[] = {
        {"not json", "not valid JSON"},
        {R"({"shape":[]})", "missing \"shapes\""},
        {R"({"shapes":[{"type":"rect","size":[1,1],"color":"nosuch"}]})",
         "/shapes/0: unknown colour \"nosuch\""},
        {R"({"shapes":[{"type":"rect","color":"#ffffff"}]})", "missing \"size\""},
        {R"({"shapes":[{"type":"star","color":"#ffffff"}]})", "unknown shape type \"star\""},
        {R"({"shapes":[{"type":"rect","size":[1,1],"color":"#ffffff"},
                       {"type":"polygon","points":[[0,0],[1,1],[2,2]],"color":"#ffffff"}]})",
         "/shapes/1: the polygon has no area"},
        {R"({"shapes":[{"type":"line","points":[[0,0]],"width":1,"color":"#ffffff"}]})",
         "at least 2 points"},
        {R"({"shapes":[{"type":"circle","radius":"big","color":"#ffffff"}]})", "not a number"},
        {R"({"border":[1,2],"shapes":[]})", "\"border\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            SpriteLibrary::Parse("ui/x", c.json);
            // Reached only when Parse accepts the bad input. ADD_FAILURE records the failure
            // without throwing, so the catch below does not swallow it.
            ADD_FAILURE() << "parsed";
        } catch (const std::exception& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("sprite ui/x"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

TEST_F(RenderSprite, LibraryLoadsOnceAndRefusesPathsOutsideItsRoot) {
    std::string error;
    const VectorSprite* a = SpriteLibrary::Find("test/red", error);
    ASSERT_NE(a, nullptr) << error;
    // The same pointer means the stored sprite was handed out again and not parsed into a new one.
    EXPECT_EQ(SpriteLibrary::Find("test/red", error), a) << "cached";
    // A parent step, an absolute path, an empty name and a backslash are refused as names, with a
    // different error from that of a well-formed name that has no file.
    for (const char* bad : {"../render/sprites/test/red", "/etc/passwd", "", "test\\red"}) {
        EXPECT_EQ(SpriteLibrary::Find(bad, error), nullptr) << bad;
        EXPECT_NE(error.find("not a sprite name"), std::string::npos) << error;
    }
    EXPECT_EQ(SpriteLibrary::Find("test/missing", error), nullptr);
    EXPECT_NE(error.find("no file"), std::string::npos) << error;
    // Get throws where Find returns null and fills in the error, so Get suits callers that cannot
    // go on without the sprite.
    EXPECT_THROW(SpriteLibrary::Get("test/missing"), std::runtime_error);
    auto names = SpriteLibrary::AllNames();
    // The list holds sprite names only; the palette is not offered as a sprite.
    EXPECT_NE(std::find(names.begin(), names.end(), "test/halves"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "palette"), names.end());
}

// Every sprite of the game parses, has triangles and sits within sensible bounds.
TEST(RenderGameArt, EverySpriteLoads) {
    // This is a plain TEST without the LibraryRoot fixture, so it selects the game's sprites
    // itself.
    SpriteLibrary::SetRoot(rendertest::GameSprites());
    auto names = SpriteLibrary::AllNames();
    // Guards the loop below: with a wrong or empty folder it would run zero times and pass without
    // checking a sprite.
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        std::string error;
        const VectorSprite* s = SpriteLibrary::Find(name, error);
        ASSERT_NE(s, nullptr) << error;
        EXPECT_FALSE(s->indices.empty()) << name;
        EXPECT_GT(s->size().x, 0) << name;
        EXPECT_LT(s->size().x, 8) << name;
    }
    // Guns are 0.6 to 1.2 long and say where their muzzle is, at the barrel's tip.
    for (const char* gun :
         {"gun/pistol", "gun/revolver", "gun/shotgun", "gun/machinegun", "gun/rifle", "gun/smg"}) {
        const VectorSprite& s = SpriteLibrary::Get(gun);
        EXPECT_GE(s.size().x, 0.6f) << gun;
        EXPECT_LE(s.size().x, 1.2f) << gun;
        Vec2 muzzle;
        ASSERT_TRUE(s.Anchor("muzzle", muzzle)) << gun;
        // The guns point left, so the barrel's tip is at the smallest x; the muzzle may be off by
        // 0.03 units at most.
        EXPECT_NEAR(muzzle.x, s.boundsMin.x, 0.03f) << gun << ": the muzzle is the leftmost point";
    }
    Color c;
    EXPECT_TRUE(SpriteLibrary::PaletteColor("grass", c));
    EXPECT_EQ(c, Color::Hex("#67C23A"));
}
