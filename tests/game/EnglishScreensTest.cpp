// With English chosen, a walk through every screen the game has finds no Chinese text in `ui`:
// the home with the tutorial's first hint, the settings, the endless notice, the map, the HUD
// through a tutorial level to its reward and end screen, the no-ad toast, then every screen the
// home opens.
#include <string>
#include <vector>

#include "FightFixture.h"
#include "engine/ui/TextTable.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"

namespace {

using Json = nlohmann::ordered_json;

// A code point of the CJK blocks, their punctuation or the full-width forms.
bool HasChinese(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return true;
        i += len;
    }
    return false;
}

class EnglishScreens : public fighttest::Driven {
  protected:
    EnglishScreens() { pastTutorial = false; }
    void SetUp() override {
        eng::TextTable::Select("en");
        Driven::SetUp();
    }
    void TearDown() override {
        Driven::TearDown();
        eng::TextTable::Select("zh");
    }
    // Every text `ui` shows now, and the toast; a failure names the screen and the text.
    void ExpectNoChinese(const std::string& where) {
        Json ui = Json::parse(Run("ui"));
        int texts = 0;
        for (const Json& s : ui["screens"])
            for (const Json& t : s["texts"]) {
                ++texts;
                EXPECT_FALSE(HasChinese(t["text"]))
                    << where << ": " << t["path"] << " " << t["text"];
            }
        EXPECT_GT(texts, 0) << where;
        Json tip = State()["tip"];
        if (tip.is_string()) {
            EXPECT_FALSE(HasChinese(tip)) << where << ": tip " << tip;
        }
    }
};

TEST_F(EnglishScreens, NoChineseIsLeftOnAnyScreen) {
    ExpectNoChinese("home with the first hint");
    game::UiController::Instance->UiSetting->Onshow();
    app.RunFrames(30);
    ExpectNoChinese("settings with the interstitial");
    Run("click CloseInter");
    Run("click UiSetting/ButtonClose");
    app.RunFrames(20);
    ASSERT_EQ(Run("click UiHome/ButtonEndless"), "ok");
    app.RunFrames(30);
    ExpectNoChinese("endless notice");
    Run("click UiNotification/ButtonClose");
    app.RunFrames(30);
    Run("sdk video off");
    game::MineSDKManager::Instance().ShowReward([] {});
    app.RunFrames(2);
    ExpectNoChinese("no-ad toast");

    ASSERT_EQ(Run("click UiHome/ButtonStart"), "ok");
    app.RunFrames(60);
    ExpectNoChinese("the map with the level hint");
    ASSERT_EQ(Run("click UiMap/ButtonSelectMap"), "ok");
    app.RunFrames(60);
    ExpectNoChinese("HUD with the tap hint");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["hero"].is_object() && s["grounds"] == 1; }));
    Run("wait 1.5");
    Run("tap");
    ASSERT_TRUE(WaitForAim());
    app.RunFrames(40);
    ExpectNoChinese("the fire hint");
    Run("wait 0.6");  // the tutorial's aim is on the head: the player taps
    ASSERT_EQ(Run("tap"), "ok");
    app.RunFrames(20);
    ExpectNoChinese("a headshot");
    ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["GameState"] == "EndGame"; }, 20));
    app.RunFrames(60);
    ExpectNoChinese("the level's reward");
    ASSERT_EQ(Run("click ButonClose"), "ok");
    app.RunFrames(90);
    ExpectNoChinese("the end screen");
    ASSERT_EQ(LeaveEndGame(), "ok");
    app.RunFrames(90);

    // Every screen of the home, opened as its button does, then closed by the back key.
    game::UiController& ui = *game::UiController::Instance;
    for (game::UiBase* screen :
         {ui.UIGunStore.get(), ui.UiCostume.get(), ui.UiStore.get(), ui.UiSpine.get(),
          ui.UIDailyReward.get(), ui.UiPackDaily.get(), ui.UiMission.get(), ui.UiRate.get(),
          ui.UiExit.get(), static_cast<game::UiBase*>(ui.UiNotEnoughtBullet.get())}) {
        SCOPED_TRACE(screen->gameObject().name);
        screen->Onshow();
        app.RunFrames(60);
        ExpectNoChinese(screen->gameObject().name);
        Run("key back");
        app.RunFrames(60);
    }
}

}  // namespace
