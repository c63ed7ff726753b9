#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/prefs/FilePreferences.h"
#include "engine/prefs/MemoryPreferences.h"

namespace {
namespace fs = std::filesystem;

class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("skyshot-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    void WriteStore(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "prefs.json", std::ios::binary) << text;
    }
    fs::path dir;
};

TEST(PrefsMemory, KindsAreKeptApartAndMissingReadsFallback) {
    eng::MemoryPreferences p;
    p.SetString("name", "星");
    p.SetInt("coin", -7);
    EXPECT_EQ(p.GetString("name"), "星");
    EXPECT_EQ(p.GetInt("coin"), -7);
    // A key of the other kind reads as missing, as it would on the phone.
    EXPECT_EQ(p.GetInt("name", 5), 5);
    EXPECT_EQ(p.GetString("coin", "x"), "x");
    EXPECT_TRUE(p.HasKey("coin"));
    p.DeleteKey("coin");
    EXPECT_FALSE(p.HasKey("coin"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("name"));
}

TEST(PrefsMemory, OutOfRangeNumbersReadAsMissing) {
    eng::MemoryPreferences p(nlohmann::json::parse(
        R"({"big": 4294967296, "neg": -4294967296, "f": 1.5, "max": 2147483647, "min": -2147483648})"));
    EXPECT_EQ(p.GetInt("big", 1), 1);
    EXPECT_EQ(p.GetInt("neg", 1), 1);
    EXPECT_EQ(p.GetInt("f", 1), 1);
    EXPECT_EQ(p.GetInt("max"), 2147483647);
    EXPECT_EQ(p.GetInt("min"), -2147483647 - 1);
}

TEST_F(PrefsFileTest, FlushWritesOneObjectThatTheNextStartReads) {
    {
        eng::FilePreferences p(dir.string());
        EXPECT_FALSE(fs::exists(dir));  // opening a new store creates nothing
        p.SetString("DataPlayer", "eyJDb2luIjoxfQ==");
        p.SetInt("DataDefault", 1);
        ASSERT_TRUE(p.Flush());
    }
    auto json = nlohmann::json::parse(Read(dir / "prefs.json"));
    EXPECT_EQ(json, nlohmann::json::parse(R"({"DataDefault":1,"DataPlayer":"eyJDb2luIjoxfQ=="})"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});

    eng::FilePreferences again(dir.string());
    EXPECT_EQ(again.GetInt("DataDefault"), 1);
    EXPECT_EQ(again.GetString("DataPlayer"), "eyJDb2luIjoxfQ==");
}

TEST_F(PrefsFileTest, CrashBeforeRenameLeavesTheOldStoreIntact) {
    {
        eng::FilePreferences p(dir.string());
        p.SetInt("Level", 3);
        ASSERT_TRUE(p.Flush());
    }
    std::string before = Read(dir / "prefs.json");
    {
        eng::FilePreferences p(dir.string());
        p.SetInt("Level", 9);
        p.beforeRename = [] { return false; };
        EXPECT_FALSE(p.Flush());
    }
    EXPECT_EQ(Read(dir / "prefs.json"), before);
    EXPECT_EQ(Names().size(), 2u);  // the store and the orphaned temporary file

    eng::FilePreferences next(dir.string());
    EXPECT_EQ(next.GetInt("Level"), 3);
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});  // the orphan is cleared
}

TEST_F(PrefsFileTest, UnreadableStoreIsMovedAsideAndTheGameStartsEmpty) {
    for (const char* text : {"{\"Level\": 3", "", "[1,2]", "\"text\"", "{\"a\":\"\xff\"}"}) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        WriteStore(text);
        eng::FilePreferences p(dir.string());
        EXPECT_FALSE(p.HasKey("Level"));
        auto names = Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("prefs.json.bad-", 0), 0u);
        EXPECT_EQ(Read(dir / names[0]), text);
        p.SetInt("Level", 1);
        EXPECT_TRUE(p.Flush());
        EXPECT_EQ(Names().size(), 2u);
    }
}

TEST_F(PrefsFileTest, AStoreThatCannotBeOpenedIsMovedAsideToo) {
    fs::create_directories(dir / "prefs.json");
    eng::FilePreferences p(dir.string());
    p.SetInt("Level", 2);
    ASSERT_TRUE(p.Flush());
    auto names = Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "prefs.json");
    EXPECT_EQ(names[1].rfind("prefs.json.bad-", 0), 0u);
    EXPECT_EQ(eng::FilePreferences(dir.string()).GetInt("Level"), 2);
}

TEST_F(PrefsFileTest, KeepAsideCopiesTheValueWithoutReplacingEarlierCopies) {
    eng::FilePreferences p(dir.string());
    p.SetString("DataPlayer", "not base64 !");
    ASSERT_TRUE(p.KeepAside("DataPlayer"));
    p.SetString("DataPlayer", "second");
    ASSERT_TRUE(p.KeepAside("DataPlayer"));
    EXPECT_FALSE(p.KeepAside("Missing"));
    auto names = Names();
    ASSERT_EQ(names.size(), 2u);
    for (auto& n : names)
        EXPECT_EQ(n.rfind("DataPlayer.bad-", 0), 0u) << n;
    std::set<std::string> contents{Read(dir / names[0]), Read(dir / names[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"not base64 !", "second"}));
}

TEST_F(PrefsFileTest, UnknownValueKindsSurviveAFlush) {
    WriteStore(R"({"list":[1,2],"Level":2})");
    eng::FilePreferences p(dir.string());
    p.SetInt("Level", 4);
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(nlohmann::json::parse(Read(dir / "prefs.json")),
              nlohmann::json::parse(R"({"list":[1,2],"Level":4})"));
}

TEST(PrefsFactory, DefaultDataDirFollowsXdg) {
    auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        v ? ::setenv(name, v->c_str(), 1) : ::unsetenv(name);
    };
    auto home = saved("HOME"), xdg = saved("XDG_DATA_HOME");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(eng::DefaultDataDir(), "/tmp/xdg-test/skyshot");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(eng::DefaultDataDir(), "/home/someone/.local/share/skyshot");
    EXPECT_NE(dynamic_cast<eng::FilePreferences*>(eng::OpenFilePreferences("/tmp/x").get()),
              nullptr);
    restore("HOME", home);
    restore("XDG_DATA_HOME", xdg);
}

}  // namespace
