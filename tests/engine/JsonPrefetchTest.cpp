// Templates parsed ahead: what a worker parsed is handed over once, nested names are followed,
// and a file a worker could not parse is left for the loader to report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/assets/JsonPrefetch.h"

using namespace eng;
namespace fs = std::filesystem;

// The order matters: names are queued, the workers are waited for, and only then are results
// taken, so a null from Take means there is no result and not that the parse is still running.
TEST(JsonPrefetch, HandsOverParsedFilesOnceAndLeavesBadOnesToTheLoader) {
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("skyshot-prefetch-" + std::to_string(getpid()));
    fs::create_directories(dir / "Ui");
    // Returns the normalised path string, the form in which the results are asked for later.
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir / (std::string(name) + ".json")) << text;
        return (dir / (std::string(name) + ".json")).lexically_normal().string();
    };
    std::string screen =
        write("Ui/Screen", R"({"name": "Screen", "children": [{"template": "Leaf"}]})");
    std::string leaf = write("Leaf", R"({"name": "Leaf"})");
    // The text stops after the colon, so parsing it must fail.
    std::string bad = write("Bad", R"({"name": )");

    JsonPrefetch prefetch;
    prefetch.QueueNamedIn(Json::parse(R"([{"template": "Ui/Screen"}, {"x": {"template": "Bad"}},
                                          {"template": "../outside"}])"),
                          dir);
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: nothing is prefetched";
    prefetch.WaitIdle();
    std::shared_ptr<const Json> s = prefetch.Take(screen);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)["name"], "Screen");
    // Leaf is not in the queued document; only the children of Screen name it.
    std::shared_ptr<const Json> l = prefetch.Take(leaf);
    ASSERT_TRUE(l) << "named by a prefetched file";
    EXPECT_EQ((*l)["name"], "Leaf");
    EXPECT_EQ(prefetch.Take(bad), nullptr);
    EXPECT_EQ(prefetch.Take(screen), nullptr) << "handed over once";
    // A path that was never queued gives null as well.
    EXPECT_EQ(prefetch.Take((dir / "Other.json").string()), nullptr);
    prefetch.Reset();
    fs::remove_all(dir);
}
