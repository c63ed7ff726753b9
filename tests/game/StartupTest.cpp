#include <cstdlib>
#include <optional>

#include "FightFixture.h"
#include "SdkLogCapture.h"
#include "engine/app/SceneLoad.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "game/core/GunController.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/screens/Register.h"
#include "game/screens/menu/FirstIn.h"
#include "game/screens/menu/LoadingSene.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"

namespace {

using fighttest::Headless;

// The application as the program starts it: the game registered, the loading scene first.
class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        game::GlobalObjectBase::ReleaseAll();
        game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
        game::RegisterGame(app);
        ASSERT_EQ(app.scenes().at(0).first, game::kLoadingScene);
        ASSERT_EQ(app.scenes().at(game::LoadingSene::kGameSceneIndex).first, "game");
    }
    void TearDown() override {
        eng::TextTable::Select("zh");
        game::SetPlatformScene(nullptr);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    game::LoadingSene* loading() { return app.scene().FindObjectOfType<game::LoadingSene>(); }
    int LoginRequests() const {
        int n = 0;
        for (const auto& l : logs.lines)
            n += l.text == "desk sdk: login";
        return n;
    }

    sdktest::LogCapture logs;
    eng::Application app{Headless()};
};

// What one frame of the loading scene shows.
struct Look {
    float fade;
    std::string caption;
    float bar;
    std::optional<float> progress;
};

TEST_F(Startup, TheLoadingSceneFadesInTypesFillsHoldsAndHandsOverToTheGameScene) {
    struct Case {
        const char* language;
        int characters;
    } cases[] = {{"zh", 5}, {"en", 8}};  // a longer caption types longer
    for (const Case& c : cases) {
        eng::TextTable::Select(c.language);
        ASSERT_TRUE(app.LoadScene(game::kLoadingScene));
        std::vector<Look> frames;
        while (app.sceneName() == game::kLoadingScene && frames.size() < 600) {
            game::LoadingSene* l = loading();
            ASSERT_NE(l, nullptr);
            std::optional<float> progress;
            if (l->load()) progress = l->load()->progress();
            frames.push_back({l->Fading->color.a, l->TextLoading->text,
                              l->ImageLoadingBarFill->fillAmount(), progress});
            app.RunFrame();
        }
        ASSERT_EQ(app.sceneName(), "game") << c.language;
        EXPECT_NE(game::GamePlayController::Instance, nullptr);

        // Fade-in: 1 s from black, the caption empty until it ends.
        EXPECT_FLOAT_EQ(frames[0].fade, 1);
        EXPECT_EQ(frames[59].caption, "");
        EXPECT_LT(frames[59].fade, 0.05f);
        // One character every two frames (a frame, then the 0.005 s pause), then the load.
        const std::string& caption = eng::TextTable::Get("Loading.Caption");
        size_t typedAt = 0, loadAt = 0, heldAt = 0, fadeOutAt = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!typedAt && frames[i].caption == caption) typedAt = i;
            if (!loadAt && frames[i].progress) loadAt = i;
            if (!heldAt && frames[i].progress >= eng::SceneLoad::kHeld) heldAt = i;
            if (heldAt && !fadeOutAt && frames[i].fade > 0) fadeOutAt = i;
        }
        EXPECT_EQ(typedAt, 60u + 2 * (c.characters - 1)) << c.language;
        EXPECT_GT(loadAt, typedAt);
        EXPECT_LE(loadAt, typedAt + 3);
        ASSERT_GT(heldAt, loadAt);
        // Held at 90 %, the bar is full before the fade-out starts; the scene stays until the
        // fade has run 1 s and 1 s more has passed.
        EXPECT_FLOAT_EQ(frames[heldAt].bar, 1);
        for (size_t i = loadAt; i < heldAt; ++i)
            EXPECT_LT(frames[i].bar, 1) << i;
        EXPECT_FLOAT_EQ(frames.back().fade, 1);
        EXPECT_NEAR(double(frames.size() - fadeOutAt), 120, 2);
        // About 1 s + the typing + the load + 2 s in all.
        EXPECT_LT(frames.size(), 60u + 2 * c.characters + 60 + 120 + 5);
    }
}

// A start builds what the home shows: the screens it opens later stay stand-ins until asked for,
// and of the guns no template but the hero's is built. The guns are listed in GunType order, which
// is what lets the list build one when the hero takes up the gun.
TEST_F(Startup, TheHomeBuildsOnlyWhatItShows) {
    ASSERT_TRUE(app.LoadScene("game"));
    for (int i = 0; i < 5; ++i)
        app.RunFrame();
    game::UiController& ui = *game::UiController::Instance;
    for (const eng::LazyRef<game::UiBase>* screen :
         {&ui.UiMap, &ui.UiStore, &ui.UiSpine, &ui.UiMission, &ui.UiCostume, &ui.UIGunStore,
          &ui.UiRate, &ui.UiExit, &ui.UiPackDaily}) {
        EXPECT_TRUE(*screen);
        EXPECT_EQ(screen->built(), nullptr) << screen->unbuiltPath();
    }
    const game::GamePlayController& play = *game::GamePlayController::Instance;
    ASSERT_EQ(play.ListGun.size(), 32u);
    const game::GunType carried = game::DataManager::Instance->Data().CurrentGun;
    for (size_t i = 0; i < play.ListGun.size(); ++i)
        if (i != size_t(carried)) EXPECT_EQ(play.ListGun[i].built(), nullptr) << i;
    for (size_t i = 0; i < play.ListGun.size(); ++i)
        EXPECT_EQ(play.ListGun[i]->GunName, game::GunType(i)) << i;
}

TEST_F(Startup, ALoginReportedInHalfASecondAsksNoLoginOtherwiseOneIsAsked) {
    struct Case {
        std::optional<int> loginReportedAtFrame;
        int requests;
    } cases[] = {{std::nullopt, 1}, {12, 0}, {40, 1}};
    for (const Case& c : cases) {
        logs.Clear();
        game::ChannelSdkReceiver::Instance().IsLogin = false;
        ASSERT_TRUE(app.LoadScene(game::kLoadingScene));
        for (int frame = 0; app.sceneName() == game::kLoadingScene && frame < 600; ++frame) {
            if (c.loginReportedAtFrame == frame)
                game::ChannelSdkReceiver::Instance().Deliver(int(game::FromAndroid::LoginSuccess),
                                                             "uid-7");
            app.RunFrame();
        }
        EXPECT_EQ(LoginRequests(), c.requests);
        EXPECT_TRUE(game::ChannelSdkReceiver::Instance().IsLogin);
        // The object that asked lives on in the game scene, so the answer finds its handlers.
        game::FirstIn* kept = app.scene().FindObjectOfType<game::FirstIn>(true);
        EXPECT_EQ(kept != nullptr, c.requests == 1);
        if (kept) app.scene().DestroyImmediate(&kept->gameObject());
    }
}

TEST_F(Startup, AccountEventsMoveTheLoggedInFlag) {
    ASSERT_TRUE(app.LoadScene(game::kLoadingScene));
    app.RunFrame();
    auto& receiver = game::ChannelSdkReceiver::Instance();
    receiver.IsLogin = true;
    receiver.Deliver(int(game::FromAndroid::onSwitchAccount), "");
    EXPECT_FALSE(receiver.IsLogin);
    EXPECT_TRUE(logs.Contains("切换账号成功！", sdktest::LogLevel::Error));
    receiver.Deliver(int(game::FromAndroid::LoginSuccess), "u");
    EXPECT_TRUE(logs.Contains("登录成功,进入游戏...", sdktest::LogLevel::Info));
    EXPECT_TRUE(receiver.IsLogin);
    receiver.Deliver(int(game::FromAndroid::LogOut), "");
    EXPECT_FALSE(receiver.IsLogin);
    receiver.Deliver(int(game::FromAndroid::LoginFail), "");
    EXPECT_TRUE(logs.Contains("Login failed!", sdktest::LogLevel::Error));
}

}  // namespace
