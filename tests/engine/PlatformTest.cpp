/*
 * Tests the desktop and headless platform services: which addresses count as web pages, how the
 * browser is started, how a file is shared, and what is logged in place of real effects. Most
 * tests keep a LogLines alive while they call a service and then search the captured lines. Those
 * that need files work in a TempDir that is removed at the end. One test starts a real process,
 * through a script placed first on PATH.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Services.h"

namespace {

using namespace eng;
namespace fs = std::filesystem;

// Captures log lines for as long as it lives. The sink is one global slot that holds this object's
// address, and the destructor empties it instead of restoring an earlier sink, so keep only one
// alive at a time and do not copy it.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        Log::sink = [this](Log::Level l, const std::string& text) {
            lines.push_back(Log::Prefix(l) + text);
        };
    }
    ~LogLines() { Log::sink = nullptr; }
    bool Has(const std::string& text) const {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name)
        : path(fs::temp_directory_path() / ("skyshot-" + name + "-" + std::to_string(getpid()))) {
        // The process id keeps parallel runs apart, but ids are reused, so leftovers under the
        // same name are cleared first.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(PlatformTest, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    // Schemes match in any case, and ports, user names and bracketed IPv6 hosts are accepted. So
    // are $, ;, ( and ', which is why the browser must never pass an address through a shell.
    for (const char* ok : {"https://example.com", "http://example.com/store?id=1&ref=a%20b#top",
                           "HTTPS://Example.com:8443/a_b~c", "https://user@example.com/",
                           "https://[::1]:80/", "https://example.com/?q=$(id);x='1'"})
        EXPECT_TRUE(IsWebAddress(ok)) << ok;
    // Covers missing hosts, other schemes, a leading dash that a program could read as an option,
    // and spaces, control characters, quotes, backticks, angle brackets and non-ASCII letters.
    for (const char* bad :
         {"", "example.com", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)",
          "https://", "https:///path", "https://:80/", "-https://example.com",
          "https://example.com/a b", "https://example.com/\n--help", "https://example.com/`id`",
          "https://example.com/\"", "https://exämple.com", "https://example.com/<x>"})
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

TEST(PlatformTest, TheDesktopBrowserStartsXdgOpenWithTheAddressAsOneArgument) {
    std::vector<std::vector<std::string>> spawned;
    // Stands in for the real spawn and reports success, so the return values below depend on the
    // address check alone.
    DesktopBrowser browser([&](const std::vector<std::string>& argv, std::string&) {
        spawned.push_back(argv);
        return true;
    });
    LogLines log;
    EXPECT_TRUE(browser.Open("https://example.com/a?b=1;c=$(id)"));
    EXPECT_FALSE(browser.Open("file:///etc/passwd"));
    EXPECT_FALSE(browser.Open("https://example.com/\x1b[2J"));
    // Of the three addresses only the first got as far as the spawner.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0],
              (std::vector<std::string>{"xdg-open", "https://example.com/a?b=1;c=$(id)"}));
    EXPECT_TRUE(log.Has("[warn] open web page refused"));
    EXPECT_FALSE(log.Has("\x1b"));  // a refused address is logged with its controls masked
}

// The real spawn, with a stand-in xdg-open on PATH: what a shell would expand arrives verbatim.
TEST(PlatformTest, SpawnedProgramsGetTheirArgumentsWithoutAShell) {
    TempDir dir("spawn");
    fs::path out = dir.path / "args.txt", marker = dir.path / "expanded";
    {
        std::ofstream script(dir.path / "xdg-open");
        // Writes the argument count and the first argument to a temporary name and then renames
        // it, so the file the test waits for is complete as soon as it exists.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\"\nmv \""
               << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(dir.path / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The temporary directory goes first so that the script is found before an installed xdg-open.
    setenv("PATH", (dir.path.string() + ":" + oldPath).c_str(), 1);
    // The %20 takes the place of a space, which IsWebAddress would refuse before anything was
    // started.
    std::string url = "https://example.com/?a=$(touch%20" + marker.string() + ")&b=;touch'" +
                      marker.string() + "'";
    DesktopBrowser browser;
    EXPECT_TRUE(browser.Open(url));
    setenv("PATH", oldPath.c_str(), 1);

    // The program runs in its own process and may finish after Open has returned, so the test
    // polls for up to 500 * 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(marker));

    std::string error;
    // A program that cannot be found must be reported by the call itself, with its name in the
    // error.
    EXPECT_FALSE(SpawnProgram({"skyshot-no-such-program"}, error));
    EXPECT_NE(error.find("cannot start skyshot-no-such-program"), std::string::npos);
}

TEST(PlatformTest, HeadlessRunsOnlyLogThePage) {
    LogLines log;
    LoggingBrowser browser;
    EXPECT_TRUE(browser.Open("https://example.com/store"));
    EXPECT_FALSE(browser.Open("mailto:someone@example.com"));
    EXPECT_TRUE(
        log.Has("[info] open web page (not opened in a headless run): https://example.com/store"));
}

TEST(PlatformTest, TheDesktopShareSheetCopiesTheFileAndLogsSubjectAndText) {
    TempDir dir("share");
    fs::path shot = dir.path / "cache" / "shared img.png";
    fs::create_directories(shot.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before
    // Share copies them.
    std::ofstream(shot) << "png";
    // The target folder does not exist yet; Share has to create it, and it keeps the file's name,
    // space included.
    DesktopShareSheet sheet((dir.path / "shared").string());
    LogLines log;
    EXPECT_TRUE(sheet.Share(shot.string(), "Try to see if you can pass my level", "https://x.y/z"));
    std::ifstream copy(dir.path / "shared" / "shared img.png");
    std::string content;
    copy >> content;
    EXPECT_EQ(content, "png");
    EXPECT_TRUE(log.Has("subject \"Try to see if you can pass my level\", text \"https://x.y/z\""));

    EXPECT_FALSE(sheet.Share((dir.path / "missing.png").string(), "s", "t"));
    EXPECT_TRUE(log.Has("[warn] share sheet: no file to share"));
}

TEST(PlatformTest, ALogMessageStaysOneLineWhateverItCarries) {
    LogLines log;
    // A login id from the native side with a forged line and a terminal escape in it.
    Log::Info("uid为42\n[error] forged\r\x1b[2J\tend\x7f");
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"[info] uid为42\\n[error] forged\\r\\x1b[2J\\tend\\x7f"});
}

TEST(PlatformTest, DesktopHapticsAreLogLines) {
    LogLines log;
    LoggingHaptics().Pulse("Selection");
    EXPECT_EQ(log.lines, std::vector<std::string>{"[info] Shock(Selection)"});
}

TEST(PlatformTest, WithoutAnApplicationServicesOnlyLog) {
    Services& s = Services::Current();
    LogLines log;
    EXPECT_TRUE(s.browser->Open("https://example.com"));  // logged, not opened
    EXPECT_TRUE(s.reachability->IsReachable());
    std::string error;
    EXPECT_FALSE(s.screenCapture->CapturePng((fs::path(s.cacheDir) / "x.png").string(), error));
    EXPECT_EQ(error, "no screen to capture");
    // Must return with a warning here; ending the process would take the test run with it.
    s.Quit();
    EXPECT_TRUE(log.Has("[warn] quit requested with no application running"));
}

}  // namespace
