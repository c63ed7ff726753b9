// Sprites parsed ahead on another thread: handed to Find as if Find had parsed them, dropped
// when the library is pointed elsewhere, and never hiding a sprite's error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/render/VectorSprite.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

struct SpritePrefetch : ::testing::Test {
    // One folder per process: ctest runs these cases side by side (and other checkouts may too).
    fs::path root =
        fs::path(::testing::TempDir()) / ("skyshot-sprite-prefetch-" + std::to_string(getpid()));

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(rendertest::FixtureSprites(), root, fs::copy_options::recursive);
        SpriteLibrary::SetRoot(root.string());
        Color loaded;
        ASSERT_TRUE(SpriteLibrary::PaletteColor("tred", loaded));  // what the workers wait for
    }
    void TearDown() override {
        SpriteLibrary::SetRoot(rendertest::GameSprites());
        fs::remove_all(root);
    }
    // A template file naming these sprites, seen by a worker thread.
    static void PrefetchOnAWorker(std::initializer_list<const char*> names) {
        nlohmann::json file = {{"name", "Screen"}, {"children", nlohmann::json::array()}};
        for (const char* n : names)
            file["children"].push_back(
                {{"components", {{{"type", "Image"}, {"sprite", n}}}}, {"name", n}});
        std::thread worker([&] { SpriteLibrary::Prefetch(file); });
        worker.join();
    }
    void Spoil(const char* name) {
        std::ofstream(root / (std::string(name) + ".json")) << "not a sprite any more";
    }
};

}  // namespace

TEST_F(SpritePrefetch, FindTakesTheSpriteParsedAheadWithItsPaletteColours) {
    std::unique_ptr<VectorSprite> expected = SpriteLibrary::Parse(
        "test/red", R"({ "shapes": [ { "type": "rect", "center": [0, 0], "size": [1, 1],
                                       "color": "tred" } ] })");
    PrefetchOnAWorker({"test/red"});
    Spoil("test/red");  // Find no longer could parse it itself
    std::string error;
    const VectorSprite* got = SpriteLibrary::Find("test/red", error);
    ASSERT_NE(got, nullptr) << error;
    EXPECT_EQ(got->positions, expected->positions);
    EXPECT_EQ(got->indices, expected->indices);
    ASSERT_FALSE(got->colors.empty());
    EXPECT_EQ(got->colors[0].r, 1.f);
    EXPECT_EQ(got->colors[0].b, 0.f);
}

TEST_F(SpritePrefetch, WorkFromBeforeTheLibraryMovedIsDropped) {
    PrefetchOnAWorker({"test/red"});
    SpriteLibrary::SetRoot(rendertest::GameSprites());  // no test/red there
    std::string error;
    EXPECT_EQ(SpriteLibrary::Find("test/red", error), nullptr);
    EXPECT_NE(error.find("no file"), std::string::npos) << error;
}

TEST_F(SpritePrefetch, BrokenOrForbiddenNamesAreStillReportedByFind) {
    Spoil("test/blue");
    PrefetchOnAWorker({"test/blue", "../outside", "test/missing"});
    std::string error;
    EXPECT_EQ(SpriteLibrary::Find("test/blue", error), nullptr);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_EQ(SpriteLibrary::Find("../outside", error), nullptr);
    EXPECT_NE(error.find("not a sprite name"), std::string::npos) << error;
    EXPECT_EQ(SpriteLibrary::Find("test/missing", error), nullptr);
    EXPECT_NE(error.find("no file"), std::string::npos) << error;
}
