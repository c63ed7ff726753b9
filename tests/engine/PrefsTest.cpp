/*
 * Checks the in-memory and the file-backed preference stores, and how the default data folder is
 * chosen. The file tests share a fixture that gives each test its own folder and reads or plants
 * prefs.json there directly, so they can compare bytes, file names and modes with what the store
 * returns. The usual path is to set values, flush, then read the file or open another store on the
 * same folder. A folder takes one open store at a time, so a test closes the first, often by an
 * inner scope, before it opens the next.
 */
#include <sys/stat.h>
#include <unistd.h>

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
        // The process id and the test's name keep runs side by side out of each other's folders.
        // Only the path is made here: the folder itself must not exist yet, because one test
        // checks that opening a store creates nothing.
        dir = fs::temp_directory_path() /
              ("skyshot-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by a run that was killed could carry the
        // same name.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads in binary so that texts compare byte for byte. A missing file gives an empty string,
    // the same as an empty file.
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Directory order is unspecified, so the names are sorted before they are compared. The
    // iterator throws if the folder does not exist.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    void WriteStore(const std::string& text) {
        fs::create_directories(dir);
        // The stream is a temporary, so the file is written out and closed by the end of this
        // statement, before a test opens a store on it.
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
    // Both wide values are multiples of 2^32, so plainly cutting them to 32 bits would give 0. A
    // fallback of 1 tells that apart from a value read as missing.
    EXPECT_EQ(p.GetInt("big", 1), 1);
    EXPECT_EQ(p.GetInt("neg", 1), 1);
    EXPECT_EQ(p.GetInt("f", 1), 1);
    EXPECT_EQ(p.GetInt("max"), 2147483647);
    // The literal 2147483648 does not fit an int, so the smallest int is written as a subtraction
    // that stays in int.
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
    // Compared as parsed values, so the order of the keys and the spacing do not matter here.
    EXPECT_EQ(json, nlohmann::json::parse(R"({"DataDefault":1,"DataPlayer":"eyJDb2luIjoxfQ=="})"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type. Only the owner may read or write
    // the store, and only the owner may enter its folder.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The temporary file became prefs.json by the rename, so nothing else is left in the folder.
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
        // The hook runs once the temporary file is written and before it replaces the store.
        // Returning false ends the flush there, as a crash would.
        p.beforeRename = [] { return false; };
        EXPECT_FALSE(p.Flush());
    }
    EXPECT_EQ(Read(dir / "prefs.json"), before);
    EXPECT_EQ(Names().size(), 2u);  // the store and the orphaned temporary file

    eng::FilePreferences next(dir.string());
    // The 9 was only in the orphaned file, so the value from the last completed flush is what
    // counts.
    EXPECT_EQ(next.GetInt("Level"), 3);
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});  // the orphan is cleared
}

TEST_F(PrefsFileTest, UnreadableStoreIsMovedAsideAndTheGameStartsEmpty) {
    const size_t cap = eng::FilePreferences::kMaxFileBytes;
    // Each text must be refused whole: cut short, empty, not an object at the top, not UTF-8, too
    // deep or too large. Where a text holds Level, the check below shows that nothing is salvaged
    // from it.
    const std::string texts[] = {
        "{\"Level\": 3",
        "",
        "[1,2]",
        "\"text\"",
        "{\"a\":\"\xff\"}",
        std::string("{\"a\":\"\0\"}", 8),
        // Nested far deeper than any store, inside a value: the writer would recurse on it.
        "{\"Level\":3,\"x\":" + std::string(300000, '[') + std::string(300000, ']') + "}",
        // Valid, but larger than any real store.
        "{\"Level\":3,\"x\":\"" + std::string(cap, 'a') + "\"}",
    };
    for (const std::string& text : texts) {
        // The last texts are huge, so a failure message shows only their first 40 characters.
        SCOPED_TRACE(text.substr(0, 40));
        fs::remove_all(dir);
        WriteStore(text);
        eng::FilePreferences p(dir.string());
        EXPECT_FALSE(p.HasKey("Level"));
        auto names = Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("prefs.json.bad-", 0), 0u);
        // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print both huge texts on
        // a failure.
        EXPECT_TRUE(Read(dir / names[0]) == text);
        p.SetInt("Level", 1);
        EXPECT_TRUE(p.Flush());
        // The copy set aside stays next to the newly written prefs.json.
        EXPECT_EQ(Names().size(), 2u);
    }
}

TEST_F(PrefsFileTest, AStoreThatExistsButCannotBeReadStopsTheStartAndIsKept) {
    // Root reads any file whatever its mode: a folder in the store's place cannot be read by
    // anyone.
    fs::create_directories(dir / "prefs.json");
    EXPECT_THROW(eng::FilePreferences{dir.string()}, eng::StoreUnavailable);
    // The name is unchanged: a store that cannot be read is not moved aside as a malformed one is,
    // since its contents may be good.
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
    if (::geteuid() == 0) return;
    fs::remove_all(dir);
    WriteStore(R"({"Level":7})");
    fs::permissions(dir / "prefs.json", fs::perms::none);
    EXPECT_THROW(eng::FilePreferences{dir.string()}, eng::StoreUnavailable);
    fs::permissions(dir / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
    // With the mode given back the old value loads, so the refused start did not alter the file.
    EXPECT_EQ(eng::FilePreferences(dir.string()).GetInt("Level"), 7);
}

TEST_F(PrefsFileTest, KeepAsideCopiesTheValueWithoutReplacingEarlierCopies) {
    eng::FilePreferences p(dir.string());
    p.SetString("DataPlayer", "not base64 !");
    ASSERT_TRUE(p.KeepAside("DataPlayer"));
    p.SetString("DataPlayer", "second");
    ASSERT_TRUE(p.KeepAside("DataPlayer"));
    EXPECT_FALSE(p.KeepAside("Missing"));
    auto names = Names();
    // Nothing was flushed, so the two copies are the only files: KeepAside writes at once, without
    // waiting for a flush.
    ASSERT_EQ(names.size(), 2u);
    for (auto& n : names)
        EXPECT_EQ(n.rfind("DataPlayer.bad-", 0), 0u) << n;
    // A set, because the order of the two names says nothing about which copy came first.
    std::set<std::string> contents{Read(dir / names[0]), Read(dir / names[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"not base64 !", "second"}));
}

TEST_F(PrefsFileTest, UnknownValueKindsSurviveAFlush) {
    WriteStore(R"({"list":[1,2],"Level":2})");
    eng::FilePreferences p(dir.string());
    // The flush writes the whole object again, so it has to carry along the array that was loaded
    // but never touched.
    p.SetInt("Level", 4);
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(nlohmann::json::parse(Read(dir / "prefs.json")),
              nlohmann::json::parse(R"({"list":[1,2],"Level":4})"));
}

TEST_F(PrefsFileTest, TheStoreIsWrittenCompactAndAStoreJustUnderTheCapLoads) {
    // A store pretty-printed by an earlier build still loads; the flush writes it compact.
    WriteStore("{\n  \"Level\": 2,\n  \"x\": [[1], {\"a\": [2]}]\n}\n");
    {
        eng::FilePreferences p(dir.string());
        EXPECT_EQ(p.GetInt("Level"), 2);
        // Nothing was set since the load, yet the flush still rewrites the file.
        ASSERT_TRUE(p.Flush());
    }
    EXPECT_EQ(Read(dir / "prefs.json"), R"({"Level":2,"x":[[1],{"a":[2]}]})");
    // The text around the value takes 8 characters, 6 before it and 2 after, so the file is
    // exactly kMaxFileBytes long and the limit itself is still accepted.
    std::string big =
        R"({"x":")" + std::string(eng::FilePreferences::kMaxFileBytes - 8, 'a') + "\"}";
    ASSERT_EQ(big.size(), eng::FilePreferences::kMaxFileBytes);
    WriteStore(big);
    EXPECT_TRUE(eng::FilePreferences(dir.string()).HasKey("x"));
}

TEST_F(PrefsFileTest, ASecondStoreOnTheSameFolderIsRefusedUntilTheFirstCloses) {
    fs::create_directories(dir);
    // Held by pointer so that it can be closed in the middle of the test.
    auto first = std::make_unique<eng::FilePreferences>(dir.string());
    try {
        eng::FilePreferences second(dir.string());
        ADD_FAILURE() << "two stores opened one folder";
    } catch (const eng::StoreUnavailable& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another running copy"), std::string::npos)
            << e.what();
    }
    first.reset();
    EXPECT_NO_THROW(eng::FilePreferences{dir.string()});
}

TEST_F(PrefsFileTest, AFailedFlushSaysWhyAndTheNextOneWritesWhatWasSet) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    // The parent of this folder is a regular file, so creating it fails even for root. The
    // constructor does not report that; the flush does.
    eng::FilePreferences blocked((dir / "file" / "data").string());
    blocked.SetInt("Level", 5);
    EXPECT_FALSE(blocked.Flush());
    EXPECT_NE(blocked.flushError().find("cannot create the folder"), std::string::npos)
        << blocked.flushError();
    EXPECT_EQ(blocked.failedFlushes(), 1);

    eng::FilePreferences p(dir.string());
    p.SetInt("Level", 6);
    p.beforeRename = [] { return false; };
    EXPECT_FALSE(p.Flush());
    EXPECT_FALSE(p.flushError().empty());
    p.beforeRename = nullptr;
    // The failed flush kept the 6 in memory, so it is written now without being set again, and the
    // success clears the error text.
    ASSERT_TRUE(p.Flush());
    EXPECT_TRUE(p.flushError().empty());
    EXPECT_EQ(nlohmann::json::parse(Read(dir / "prefs.json")), nlohmann::json({{"Level", 6}}));
}

TEST_F(PrefsFileTest, AValueOfAnyKindIsKeptAsideAsTheFileWroteItAndOnlyOnce) {
    // The odd spacing and the 1.50 would be lost by parsing and writing again, so they show that
    // the copy is the file's own text.
    WriteStore(R"({"DataPlayer": {"Coin" :  931, "n": 1.50}, "Other": 12})");
    eng::FilePreferences p(dir.string());
    ASSERT_TRUE(p.KeepAside("DataPlayer"));
    ASSERT_TRUE(p.KeepAside("DataPlayer"));  // the same value again: no second copy
    ASSERT_TRUE(p.KeepAside("Other"));
    p.SetInt("Other", 13);
    ASSERT_TRUE(p.KeepAside("Other"));  // changed since the file was read: its JSON text
    // A multiset, so that a second copy of the same value would show up as an extra entry.
    std::multiset<std::string> kept;
    for (const std::string& name : Names())
        if (name != "prefs.json")
            kept.insert(name.substr(0, name.find('.')) + "=" + Read(dir / name));
    EXPECT_EQ(kept, (std::multiset<std::string>{R"(DataPlayer={"Coin" :  931, "n": 1.50})",
                                                "Other=12", "Other=13"}));
}

TEST(PrefsFactory, DefaultDataDirFollowsXdg) {
    // Copies the value, since a later setenv may invalidate the pointer from getenv, and keeps an
    // unset variable apart from an empty one.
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
    // The environment belongs to the whole process, so later tests would otherwise see the values
    // set here.
    restore("HOME", home);
    restore("XDG_DATA_HOME", xdg);
}

}  // namespace
