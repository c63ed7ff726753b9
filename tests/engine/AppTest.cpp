/*
 * Checks the application as a whole: options, script runs, frame order, input, quitting, scenes,
 * and what lands on disk. Several tests send text commands to the driver and compare its replies
 * and a probe's log; others run a whole script or the main entry point and check the exit code.
 * Only one application may exist at a time, so each test builds its own. State that outlives it,
 * such as signal handling, the output stream, the chosen language and temporary folders, is put
 * back or removed by the test that changed it.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/app/DataDir.h"
#include "engine/app/QuitSignals.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextTable.h"
#include "tests/engine/AppProbe.h"

namespace {

using namespace apptest;
namespace fs = std::filesystem;
using Log = std::vector<std::string>;

TEST(AppTest, PauseResumeAndQuitReachComponentsOnce) {
    Application app(Headless());
    Log log;
    AddProbe(app, log);
    Driver& d = app.driver();
    for (const char* line : {"pause", "pause", "resume", "resume", "step 1", "pause", "quit"})
        EXPECT_EQ(d.Execute(line), "ok") << line;
    // The doubled commands leave one line each. The first pause and resume come before any frame,
    // so they carry 0; "step 1" moves the count to 1 for the second pause and the quit.
    EXPECT_EQ(Events(log), (Log{"pause@0", "resume@0", "pause@1", "quit@1"}));
    EXPECT_TRUE(app.quitting());
    EXPECT_EQ(static_cast<MemoryPreferences&>(app.prefs()).flushCount(), 1);
    // Quit is final: nothing runs or broadcasts after it.
    for (const char* line : {"quit", "resume", "step 5"})
        d.Execute(line);
    EXPECT_EQ(Events(log).size(), 4u);
    EXPECT_EQ(app.frame(), 1);
}

TEST(AppTest, QuitAskedDuringAFrameLetsTheFrameFinish) {
    Application app(Headless());
    Log log;
    Probe* p = AddProbe(app, log);
    p->onUpdate = [&] {
        // Asked for in frame 2's Update, the quit still lets LateUpdate of that frame run; the
        // other eight of the ten steps never happen.
        if (Time::frameCount == 2) Services::Current().Quit();
    };
    EXPECT_EQ(app.driver().Execute("step 10"), "ok");
    EXPECT_EQ(log, (Log{"late@1", "late@2", "quit@2"}));
    EXPECT_EQ(app.frame(), 2);
}

TEST(AppTest, AQuitSignalQuitsWithTheQuitHandlersAndTheFlushFirst) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        Application app(Headless());
        Log log;
        AddProbe(app, log);
        QuitSignals::Install(false);
        // Raised before any frame has run, which is why the quit is logged at frame 0 although 100
        // steps are asked for next.
        std::raise(signal);
        // A long command stops before its next frame, as for a closed window.
        EXPECT_EQ(app.driver().Execute("step 100"), "ok");
        // Restored before the next signal's turn, so each pass installs its handlers afresh.
        QuitSignals::Restore();
        EXPECT_EQ(Events(log), Log{"quit@0"});
        EXPECT_EQ(static_cast<MemoryPreferences&>(app.prefs()).flushCount(), 1);
        // The shell's convention for a process ended by a signal: 143 for SIGTERM (15), 130 for
        // SIGINT (2), 129 for SIGHUP (1).
        EXPECT_EQ(app.exitCode(), 128 + signal);
    }
}

TEST(AppTest, TheEndOfTheScriptAfterAFailedQuitSaveExitsNonZero) {
    Application app(Headless());
    // The script has no quit of its own: reaching its end quits, the flush fails, and the failure
    // shows both in the exit code and in the kept message.
    static_cast<MemoryPreferences&>(app.prefs()).SetFlushFailure("read-only file system");
    std::istringstream in("step 1\n");
    std::ostringstream out;
    EXPECT_EQ(app.RunScript(in, out), 1);
    EXPECT_EQ(app.quitSaveError(), "read-only file system");
}

TEST(AppTest, TheBackKeyIsSeenByUpdateInThatFrameOnly) {
    Application app(Headless());
    Log log;
    AddProbe(app, log);
    app.driver().Execute("step 3");
    EXPECT_EQ(app.driver().Execute("key back"), "ok");
    app.driver().Execute("step 3");
    // Three frames pass, the key is seen in frame 4, and the later steps must not see it again.
    EXPECT_EQ(Events(log), Log{"back@4"});
}

TEST(AppTest, FramePhasesRunInOrder) {
    Application app(Headless());
    Log log;
    Probe* p = AddProbe(app, log);
    p->onUpdate = [&] { p->Note("update"); };
    // Half of 1/60 s is over within the first frame, so the tween phase logs its line between
    // Update and LateUpdate.
    tween::DelayedCall(0.5f / 60, [&] { p->Note("tween"); });
    app.RunFrame();
    EXPECT_EQ(log, (Log{"update@1", "tween@1", "late@1"}));
}

TEST(AppTest, TapsAndClicksAreRoutedLikeRealTaps) {
    Application app(Headless(540, 960));  // half the reference size: points scale by 0.5
    Log log, clicks;
    AddProbe(app, log);
    GameObject* canvas = app.scene().CreateObject("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    auto addButton = [&](const std::string& name, Vec2 pos) {
        GameObject* o = app.scene().CreateObject(name, &canvas->transform(), true);
        o->rectTransform()->anchoredPosition = pos;
        o->rectTransform()->sizeDelta = {200, 100};
        o->AddComponent<Image>();
        Button* b = o->AddComponent<Button>();
        // The name is copied because the listener is called long after addButton's reference
        // parameter has gone.
        b->AddListener([&clicks, name] { clicks.push_back(name); });
        return b;
    };
    addButton("ButtonPlay", {0, -500});
    addButton("ButtonShop", {0, 500})->SetInteractable(false);
    Driver& d = app.driver();

    // Arguments are in reference units, the log in pixels: 1080,0 becomes 540,0, and the default
    // point, logged at 270,550, is 540,1100 in reference units. Down and up fall in the same
    // frame, and each tap takes a frame of its own.
    EXPECT_EQ(d.Execute("tap"), "ok");
    EXPECT_EQ(d.Execute("tap 1080 0"), "ok");
    EXPECT_EQ(Events(log), (Log{"down 270,550@1", "up 270,550@1", "down 540,0@2", "up 540,0@2"}));
    EXPECT_TRUE(clicks.empty());  // the default point is clear of buttons

    EXPECT_EQ(d.Execute("click ButtonPlay"), "ok");
    EXPECT_EQ(clicks, Log{"ButtonPlay"});
    // A disabled button and a missing one give different errors, and neither adds to clicks.
    EXPECT_EQ(d.Execute("click ButtonShop"), "error: ButtonShop is not interactable");
    EXPECT_EQ(d.Execute("click ButtonNone"), "error: no button ButtonNone");
    EXPECT_EQ(clicks, Log{"ButtonPlay"});
}

TEST(AppTest, OptionsParseOrSayWhatIsWrong) {
    std::string error;
    // Mixes the two ways of giving a value, "--seed 42" and "--clock=...", in one command line.
    auto o =
        Options::Parse({"--headless", "--seed", "42", "--clock=2026-01-02T03:04:05", "--screen",
                        "720x1280", "--script", "-", "--scene", "Game", "--data-dir", "/tmp/x"},
                       error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->clock, (DateTime{2026, 1, 2, 3, 4, 5}));
    EXPECT_EQ(o->screenWidth, 720);
    EXPECT_EQ(o->screenHeight, 1280);
    EXPECT_EQ(o->scene, "Game");
    EXPECT_EQ(o->dataDir, "/tmp/x");

    // Well-formed values can still be out of range: 0x10 and 10000x10 are refused as screens, and
    // 30 February as a date.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--screen", "1080"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "0x10"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "10000x10"}, "--screen needs WIDTHxHEIGHT"},
        {{"--clock", "2026-02-30T00:00"}, "--clock needs a local date and time"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--script", "s.txt"}, "--script drives a headless run"},
        {{"--lang", "fr"}, "--lang needs en|zh, not 'fr'"},
        {{"--lang", "../data/text/en"}, "--lang needs en|zh"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"extra"}, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Options::Parse(c.args, error)) << c.error;
        // Compares only the beginning, so a message may go on after the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

int RunMain(std::vector<std::string> args, std::string* out = nullptr) {
    args.insert(args.begin(), "skyshot");
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until Main returns.
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream captured;
    // Standard output is captured even when the caller wants no text, and put back before the
    // result is read.
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    int code = Application::Main(int(argv.size()), argv.data(), [](Application& app) {
        // Stands in for a command added by the game; the help test looks for this usage text among
        // the built-in ones.
        app.driver().Register("start", "start level N|endless", "what the play buttons do",
                              [](const DriverArgs&) { return std::string("ok"); });
    });
    std::cout.rdbuf(old);
    if (out) *out = captured.str();
    return code;
}

TEST(AppTest, MainExitsTwoOnABadOptionAndHelpListsEveryCommand) {
    EXPECT_EQ(RunMain({"--bogus"}), 2);
    // A data folder that cannot be made is no option error: 1.
    fs::path dir = fs::temp_directory_path() / ("skyshot-main-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    // "file" is a regular file, so no folder can be made beneath it, whatever the user's rights.
    EXPECT_EQ(RunMain({"--headless", "--data-dir", (dir / "file" / "x").string()}), 1);
    EXPECT_EQ(RunMain({"--headless", "--scene", "Nowhere", "--data-dir", dir.string()}), 2);
    fs::remove_all(dir);
    std::string help;
    EXPECT_EQ(RunMain({"--help"}, &help), 0);
    for (const char* text : {"--headless", "--data-dir DIR", "--scene NAME", "step N", "tap [X Y]",
                             "click [SCREEN/...]NAME", "swipe X1 Y1 X2 Y2 SECONDS", "ui",
                             "start level N|endless", "lines starting with #"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

TEST(AppTest, ScenesLoadByNameAndCommandsWaitForTheLoadingScene) {
    // An empty name starts at Loading, "Game" skips it, and an unknown name ends with code 2
    // before any command is answered.
    for (const char* chosen : {"", "Game", "Nowhere"}) {
        Options o = Headless();
        o.scene = chosen;
        Application app(o);
        std::string built;
        app.RegisterScene("Loading", [&](Application& a) {
            built += "Loading ";
            // The loading scene hands over to the game scene after a second.
            tween::DelayedCall(1, [&a] { a.LoadScene("Game"); });
        });
        app.RegisterScene("Game", [&](Application&) { built += "Game "; });
        // Holds the script back until the game scene has been built; otherwise "state" would be
        // answered while Loading is still up.
        app.SetCommandsReadyWhen([&] { return built.find("Game") != std::string::npos; });
        std::istringstream in("state\n");
        std::ostringstream out;
        int code = app.RunScript(in, out);
        if (std::string(chosen) == "Nowhere") {
            EXPECT_EQ(code, 2);
            EXPECT_EQ(out.str(), "");
            continue;
        }
        EXPECT_EQ(code, 0);
        EXPECT_EQ(built, *chosen ? "Game " : "Loading Game ");
        // The first command sees frame 0 even after Loading's one-second delay, so scripts count
        // frames alike with or without it.
        EXPECT_EQ(out.str().rfind(R"({"frame":0,)", 0), 0u) << out.str();
    }
}

TEST(AppTest, ScreenshotWritesAPngOrSaysWhyNot) {
    Application app(Headless(108, 192));
    fs::path file =
        fs::temp_directory_path() / ("skyshot-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(app.driver().Execute("screenshot " + file.string()), "ok");
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file begins with the byte 0x89 followed by the letters "PNG", hence the offset of 1.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    fs::remove(file);
    EXPECT_EQ(app.driver().Execute("screenshot /nonexistent/dir/a.png").rfind("error: ", 0), 0u);
}

TEST(AppTest, TheDataFolderIsMadeLevelByLevelWithoutRecursionAndRefusesTooLongAPath) {
    fs::path root = fs::temp_directory_path() / ("skyshot-deep-" + std::to_string(getpid()));
    fs::remove_all(root);
    std::string deep = root.string();
    for (int i = 0; i < 200; ++i)
        deep += "/d";
    // 200 levels of two characters each add 400 characters, which must still work.
    EnsurePrivateDir(deep);
    struct stat st {};
    ASSERT_EQ(stat(deep.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::string tooDeep = root.string();
    for (int i = 0; i < 30000; ++i)
        tooDeep += "/d";
    // 30000 levels add 60000 characters, far past Linux's path limit of 4096 bytes, and must end
    // in an exception.
    EXPECT_THROW(EnsurePrivateDir(tooDeep), std::runtime_error);
    std::ofstream((root / "file").string()) << "x";
    // Caught by hand because the message is checked too, not just the exception's type.
    try {
        EnsurePrivateDir((root / "file" / "data").string());
        ADD_FAILURE() << "made a folder under a file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("is not a folder"), std::string::npos) << e.what();
    }
    fs::remove_all(root);
}

TEST(AppTest, TheDataFolderIsMadePrivateAndTheStoreReachesItAtQuit) {
    fs::path root = fs::temp_directory_path() / ("skyshot-app-" + std::to_string(getpid()));
    fs::remove_all(root);
    Options o = Headless();
    o.dataDir = (root / "share" / "skyshot").string();
    {
        // The inner block destroys the application before the stored file is read.
        Application app(o);
        EXPECT_EQ(&Preferences::Current(), &app.prefs());
        app.prefs().SetInt("Vibration", 0);
        // The cache is made when something needs it; a missing one never stops the start.
        EXPECT_FALSE(fs::exists(Services::Current().cacheDir));
        EXPECT_EQ(Services::Current().CacheFolder(), Services::Current().cacheDir);
        EXPECT_TRUE(fs::is_directory(Services::Current().cacheDir));
        app.driver().Execute("quit");
    }
    // The parents made on the way must be as private as the data folder itself: 0700, the owner
    // only.
    for (const fs::path& p : {root, root / "share", root / "share" / "skyshot"}) {
        struct stat st {};
        ASSERT_EQ(stat(p.c_str(), &st), 0) << p;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    std::ifstream in(root / "share" / "skyshot" / "prefs.json");
    EXPECT_EQ(nlohmann::json::parse(in), nlohmann::json({{"Vibration", 0}}));
    fs::remove_all(root);
}

TEST(AppTest, TheStoredLanguageWinsOverTheOptionAndChineseIsTheDefault) {
    fs::path dir = fs::temp_directory_path() / ("skyshot-lang-" + std::to_string(getpid()));
    struct Case {
        nlohmann::json store;
        const char* option;
        const char* language;
    } cases[] = {
        {nlohmann::json::object(), "", "zh"}, {nlohmann::json::object(), "en", "en"},
        {{{"Language", "en"}}, "zh", "en"},   {{{"Language", "zh"}}, "en", "zh"},
        {{{"Language", "fr"}}, "en", "en"},  // a stored value with no table is passed over
        {{{"Language", 1}}, "", "zh"},
    };
    // A stored language that has a table wins, then the option, then "zh". The stored number 1 is
    // passed over like the unknown "fr".
    for (const Case& c : cases) {
        // Emptied for each case, so that no case reads the store of the one before.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "prefs.json") << c.store.dump();
        Options o = Headless();
        o.dataDir = dir.string();
        o.language = c.option;
        Application app(o);
        EXPECT_EQ(TextTable::Language(), c.language) << c.store.dump() << " " << c.option;
    }
    // The selected language outlives the application, so the default is put back for later tests.
    TextTable::Select("zh");
    fs::remove_all(dir);
}

TEST(AppTest, OneApplicationAtATime) {
    Application app(Headless());
    // Taken before the failed construction, to show that a refused second application leaves the
    // first one's store and its own place as current untouched.
    Preferences* store = &Preferences::Current();
    EXPECT_THROW(Application second(Headless()), std::logic_error);
    EXPECT_EQ(&Preferences::Current(), store);
    EXPECT_EQ(Application::Current(), &app);
}

}  // namespace
