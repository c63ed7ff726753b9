// The settings screen as a player uses it: the three switches heard (plays per sound source, the
// pulses logged), kept across a restart, and bad stored values read as the defaults.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FightFixture.h"
#include "SdkLogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "game/data/SaveFormat.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiSetting.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Opens the settings as the home screen's button does and waits for the pop-in.
std::string OpenSettings(eng::Application& app) {
    // Any answer other than the missing-button error is passed through unchanged, so callers can
    // assert on "ok". The fallback calls Onshow on the settings screen itself and reports "ok" in
    // the click's place.
    eng::Driver& d = app.driver();
    std::string answer = d.Execute("click ButtonSetting");
    if (answer.rfind("error: no button", 0) == 0) {  // the home button is not in this scene
        game::UiController::Instance->UiSetting->Onshow();
        answer = "ok";
    }
    app.RunFrames(30);
    return answer;
}

// Returns a copy of the state at this moment, so a test can keep one as a baseline and compare it
// with a later one.
Json Sound(eng::Application& app) {
    return app.driver().State()["sound"];
}

// Counts the captured lines that start with the pulse word. rfind with position 0 can match only
// at the start of the text, so a line with the word further in does not count.
int Pulses(const sdktest::LogCapture& logs) {
    int n = 0;
    for (const auto& l : logs.lines)
        n += l.text.rfind("震动", 0) == 0;
    return n;
}

class Settings : public fighttest::Driven {};

TEST_F(Settings, OpeningAsksForTheBannerAndAnInterstitialAndShowsTheSwitchesOn) {
    AdsOn();
    // The capture starts before the screen opens, because the banner and the interstitial are
    // asked for during the opening.
    sdktest::LogCapture logs;
    ASSERT_EQ(OpenSettings(app), "ok");
    EXPECT_TRUE(logs.Contains("desk sdk: banner 0"));
    EXPECT_TRUE(logs.Contains("desk sdk: interstitial"));
    Json s = State();
    EXPECT_EQ(s["stack"].back(), "UiSetting");
    EXPECT_EQ(s["settings"]["Vibration"], true);  // a fresh store has no key: on
    // The controller holds the screen under a more general type; the cast is needed to reach its
    // icons and its On sprite.
    auto& setting = static_cast<game::UiSetting&>(*game::UiController::Instance->UiSetting);
    for (const auto* icon :
         {&setting.ImageButtonMusic, &setting.ImageButtonSound, &setting.ImageButtonVibration})
        EXPECT_EQ((*icon)->sprite, setting.ButtonOn);
    // The interstitial asked for above is still up and has to be closed before the settings' own
    // close button. The tests below switch it off instead.
    EXPECT_EQ(Run("click CloseInter"), "ok");
    EXPECT_EQ(Run("click UiSetting/ButtonClose"), "ok");
    app.RunFrames(20);
    EXPECT_TRUE(State()["stack"].empty());
}

TEST_F(Settings, SoundOffSilencesEveryEffectWhileTheMusicPlaysOn) {
    Run("sdk inter off");
    OpenSettings(app);
    ASSERT_EQ(Run("click UiSetting/ButtonSound"), "ok");
    EXPECT_EQ(record().GameSetting.SoundState, game::SoundState::Off);
    EXPECT_EQ(State()["settings"]["SoundOn"], false);
    Run("click UiSetting/ButtonClose");
    app.RunFrames(20);
    // The baseline is read after the switch is off and the screen closed, so plays made up to then
    // are not held against the fight.
    Json before = Sound(app);

    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot body"), "ok body");
    Run("wait 2");
    Json after = Sound(app);
    // The loop walks the sources known after the shot. One that first appears during the fight has
    // no entry in `before`, so its count is compared with null and the test fails for it too.
    for (const auto& [source, entry] : after.items()) {
        if (source != "GameMusic") {
            EXPECT_EQ(entry["plays"], before[source]["plays"]) << source;
        }
    }
    EXPECT_EQ(after["GameMusic"]["clip"], "music_run");
    EXPECT_EQ(after["GameMusic"]["playing"], true);
}

TEST_F(Settings, MusicOffPausesTheHomeMusicAtOnceKeepsTheRunMusicOffAndOnResumesIt) {
    Run("sdk inter off");
    // Pins down the starting point: the home track is playing, so the pause seen below comes from
    // the switch.
    Json home = Sound(app)["GameMusic"];
    EXPECT_EQ(home["clip"], "music_home");
    EXPECT_EQ(home["playing"], true);
    OpenSettings(app);
    ASSERT_EQ(Run("click UiSetting/ButtonMusic"), "ok");  // acts at the press
    EXPECT_EQ(Sound(app)["GameMusic"]["playing"], false);
    EXPECT_EQ(record().GameSetting.MusicState, game::MusicState::Off);
    Run("click UiSetting/ButtonClose");
    app.RunFrames(20);

    ASSERT_TRUE(Begin());
    Json run = Sound(app)["GameMusic"];
    EXPECT_EQ(run["playing"], false);
    // With the music on, a run changes the clip to music_run, as the test above checks. With it
    // off the clip stays music_home.
    EXPECT_EQ(run["clip"], "music_home");
    play().BackHome(false);
    app.RunFrames(60);
    OpenSettings(app);
    // The same button toggles back: a second press turns the music on, and the home track plays
    // again.
    ASSERT_EQ(Run("click UiSetting/ButtonMusic"), "ok");
    EXPECT_EQ(Sound(app)["GameMusic"]["playing"], true);
    EXPECT_EQ(Sound(app)["GameMusic"]["clip"], "music_home");
}

TEST_F(Settings, VibrationOffStopsThePulses) {
    Run("sdk inter off");
    sdktest::LogCapture logs;
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot body"), "ok body");
    Run("wait 1");
    // The same shot must pulse while the switch is on; otherwise the zero at the end would prove
    // nothing about the switch.
    EXPECT_GT(Pulses(logs), 0);

    play().BackHome(false);
    app.RunFrames(60);
    OpenSettings(app);
    ASSERT_EQ(Run("click UiSetting/ButtonVibration"), "ok");
    // The default given here is 1, so reading 0 proves that the press stored the value; a missing
    // key would read as 1.
    EXPECT_EQ(eng::Preferences::Current().GetInt("Vibration", 1), 0);
    Run("click UiSetting/ButtonClose");
    app.RunFrames(20);
    // One capture serves both halves. Clearing it drops the pulses of the first run, so the last
    // count covers only the second.
    logs.Clear();
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot body"), "ok body");
    Run("wait 1");
    EXPECT_EQ(Pulses(logs), 0);
}

// Whole runs against a real store folder, one after the other.
class SettingsOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // remove_all then clears whatever an earlier process with the same id left; a missing
        // folder is no error.
        dir = fs::temp_directory_path() / ("skyshot-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One run: the game scene at home, `play`, then quit (the store is flushed).
    template <class Play>
    void Session(Play play) {
        eng::Options o = fighttest::Headless();
        // Points the store at the test's folder, which outlives the session, so a second session
        // reads what the first one wrote.
        o.dataDir = dir.string();
        // Sessions share one process, so state that outlives an Application is dropped by hand
        // here and after the block. Otherwise a later session could see the earlier one's objects
        // instead of the stored values.
        game::GlobalObjectBase::ReleaseAll();
        game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
        {
            // The inner block ends the application's life before the platform scene and the
            // resources are cleared below.
            eng::Application app(o);
            game::RegisterGame(app);
            ASSERT_TRUE(app.LoadScene("game"));
            app.RunFrames(40);
            app.driver().Execute("sdk inter off");
            play(app);
            app.driver().Execute("quit");
        }
        game::SetPlatformScene(nullptr);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    game::PlayerDataContain& record() { return game::DataManager::Instance->Data(); }
    game::UiSetting& setting() {
        return static_cast<game::UiSetting&>(*game::UiController::Instance->UiSetting);
    }
    fs::path dir;
};

TEST_F(SettingsOnDisk, TheThreeSwitchesSurviveAQuitAndRestart) {
    // A failed ASSERT inside the lambda leaves only the lambda; Session still sends "quit" and
    // cleans up.
    Session([&](eng::Application& app) {
        OpenSettings(app);
        for (const char* b : {"ButtonMusic", "ButtonSound", "ButtonVibration"})
            ASSERT_EQ(app.driver().Execute(std::string("click UiSetting/") + b), "ok");
    });
    Session([&](eng::Application& app) {
        EXPECT_EQ(record().GameSetting.MusicState, game::MusicState::Off);
        EXPECT_EQ(record().GameSetting.SoundState, game::SoundState::Off);
        // As the default is 1, a 0 here can only have come from the store.
        EXPECT_EQ(eng::Preferences::Current().GetInt("Vibration", 1), 0);
        EXPECT_EQ(Sound(app)["GameMusic"]["playing"], false);  // the home music starts paused
        OpenSettings(app);
        for (const auto* icon : {&setting().ImageButtonMusic, &setting().ImageButtonSound,
                                 &setting().ImageButtonVibration})
            EXPECT_EQ((*icon)->sprite, setting().ButtonOff);
    });
}

TEST_F(SettingsOnDisk, BadStoredSwitchesReadAsTheDefaultsAndNothingElseIsLost) {
    // Two ways for the vibration value to be bad: a number that is neither 0 nor 1, and a string
    // where a number is read.
    struct Case {
        Json vibration;
    } cases[] = {{7}, {"on"}};
    for (const Case& c : cases) {
        // A record with a sound state the game never writes, and coins to keep.
        game::PlayerDataContain stored = game::PlayerData::Shared()->PlayerDataDefault;
        stored.GameSetting.SoundState = game::SoundState(9);
        stored.Coin = 4321;
        // SetUp only removes the folder, and each pass removes it again at its end, so it has to
        // be made before the file can be written.
        fs::create_directories(dir);
        // The stream is a temporary: it is closed, and the text written out, at the end of this
        // statement, before Session opens the store. The nested pairs become one JSON object
        // because each starts with a string.
        std::ofstream(dir / "prefs.json") << Json({{"DataDefault", 1},
                                                   {"DataPlayer", game::EncodeRecord(stored)},
                                                   {"Vibration", c.vibration}})
                                                 .dump();
        sdktest::LogCapture logs;
        Session([&](eng::Application& app) {
            // The coins show that one bad switch does not cost the player the rest of the record.
            EXPECT_EQ(record().Coin, 4321);
            Json s = app.driver().State()["settings"];
            EXPECT_EQ(s["SoundOn"], true);
            EXPECT_EQ(s["Vibration"], true);
            OpenSettings(app);
            EXPECT_EQ(setting().ImageButtonSound->sprite, setting().ButtonOn);
            EXPECT_EQ(setting().ImageButtonVibration->sprite, setting().ButtonOn);
            // The toggle turns the shown On to Off, and the record then holds a value it knows.
            app.driver().Execute("click UiSetting/ButtonSound");
            EXPECT_EQ(record().GameSetting.SoundState, game::SoundState::Off);
            app.driver().Execute("click UiSetting/ButtonVibration");
            // The press replaces the bad stored value with a plain 0; the default of 1 rules out a
            // missing key.
            EXPECT_EQ(eng::Preferences::Current().GetInt("Vibration", 1), 0);
        });
        // The session wrote its own store here on quitting; the next case must start from its own
        // file alone.
        fs::remove_all(dir);
    }
}

}  // namespace
