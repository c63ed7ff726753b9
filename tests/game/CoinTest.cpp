/*
 * Throws bursts of ten coins and checks when they fall, where they fly and what they credit. The
 * fixture builds by hand what the coins read: a record, a camera, two counter icons and a
 * controller published through GamePlayController::Instance. A test sets GameState before calling
 * Burst, because Running sends the coins to the in-game icon and credits each one, while Idle
 * sends them to the home icon and credits the last alone. Run then advances the time.
 */
#include <memory>

#include "PoolFixture.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCoordinates.h"
#include "game/core/Coin.h"
#include "game/core/GamePlayController.h"
#include "game/core/Register.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerData.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"

namespace {

using eng::GameObject;
using game::Coin;
using game::GamePlayController;
using game::GameState;

// Ten coins from the game's template and the gameplay controller's fields the coins read. The
// controller's object stays inactive: only its fields take part.
class Coins : public pooltest::WorldTest {
  protected:
    void SetUp() override {
        // The store is made current before the base SetUp and withdrawn after the base TearDown,
        // so both of those steps run with a store in place.
        eng::Preferences::SetCurrent(&prefs);
        world = std::make_unique<eng::PhysicsWorld>();
        WorldTest::SetUp();
        eng::RegisterPhysicsComponents();
        game::RegisterCoin();

        GameObject* playObject = scene.CreateObject("GamePlayController");
        playObject->SetActive(false);
        play = playObject->AddComponent<GamePlayController>();
        GamePlayController::Instance = play;
        data = scene.CreateObject("DataManager")->AddComponent<game::DataManager>();
        data->PlayerData =
            game::PlayerData::Load(std::string(SKYSHOT_FIXTURES_DIR) + "/data/PlayerData.json");
        data->CheckDataDefault();
        play->DataManager = data;
        // The screen's 9:16 shape is fixed before the camera and the icons exist, because the
        // world positions the coins fly to are worked out from it.
        eng::Screen::width = 1080;
        eng::Screen::height = 1920;
        auto* cam = scene.CreateObject("Camera")->AddComponent<eng::Camera>();
        play->Cam = cam;

        // The two counters: the HUD's coin icon (top left) and the home screen's (top right).
        GameObject* canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<eng::Canvas>();
        hudIcon = Icon(canvas, "HudCoin", {0, 1}, {120, -120});
        homeIcon = Icon(canvas, "HomeCoin", {1, 1}, {-120, -120});
        GameObject* uiObject = scene.CreateObject("UiController");
        // Switched off before its components are added, like the controller's object: they serve
        // here as holders of the references that lead a coin to its icon.
        uiObject->SetActive(false);
        auto* ui = uiObject->AddComponent<game::UiController>();
        auto* hud = uiObject->AddComponent<game::UiHeartBar>();
        ui->UiHeartBar = hud;
        hud->CoinTf = &hudIcon->transform();
        ui->ImageCoin = homeIcon->AddComponent<eng::Image>();
        play->UiController = ui;
        for (int i = 0; i < 10; ++i) {
            GameObject* c = eng::Resources::Instantiate("Coin");
            play->ListCoin.push_back(c->GetComponent<Coin>());
        }
    }
    void TearDown() override {
        GamePlayController::Instance = nullptr;
        // The home test's callback captures a local variable by reference, so it must not outlive
        // that test.
        Coin::DailyRewardTotal = nullptr;
        WorldTest::TearDown();
        eng::Preferences::SetCurrent(nullptr);
    }
    // The controller's burst: ten coins thrown from pos, the tenth marked last.
    void Burst(eng::Vec3 pos, float timedelay) {
        play->CoinCollected = 0;
        for (auto& coin : play->ListCoin) {
            coin->transform().SetPosition(pos);
            coin->OnStart(timedelay);
        }
        // Marked after the starts, so that nothing OnStart writes can clear it. Index 9 is the
        // tenth coin.
        play->ListCoin[9]->Final = true;
    }
    GameObject* Icon(GameObject* canvas, const char* name, eng::Vec2 anchor, eng::Vec2 at) {
        GameObject* icon = scene.CreateObject(name, &canvas->transform(), true);
        auto* rt = icon->rectTransform();
        // Equal minimum and maximum anchors pin the icon to one point of the canvas instead of
        // stretching it. With {0, 1} and an offset of {120, -120} it sits 120 units in from the
        // left edge and 120 below the top.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = at;
        return icon;
    }
    static void ExpectAt(Coin* coin, eng::Vec3 p) {
        eng::Vec3 c = coin->transform().position();
        EXPECT_NEAR(c.x, p.x, 1e-3);
        EXPECT_NEAR(c.y, p.y, 1e-3);
        EXPECT_FLOAT_EQ(c.z, 0);
    }
    int Flying() {
        int n = 0;
        // Adds one for each active coin, so coins that are still falling count as well as those on
        // their way to an icon.
        for (auto& coin : play->ListCoin)
            n += coin->gameObject().activeSelf();
        return n;
    }

    eng::MemoryPreferences prefs;
    std::unique_ptr<eng::PhysicsWorld> world;
    GamePlayController* play = nullptr;
    GameObject* hudIcon = nullptr;
    GameObject* homeIcon = nullptr;
    game::DataManager* data = nullptr;
};

TEST_F(Coins, TheTemplateIsAParkedCoinWithItsBodyAndPicture) {
    Coin* coin = play->ListCoin[0].get();
    EXPECT_FALSE(coin->gameObject().activeSelf());
    ASSERT_TRUE(coin->Rb);
    ASSERT_TRUE(coin->sprite);
    EXPECT_FLOAT_EQ(coin->Rb->gravityScale(), 0);
    // 0.3 across at the scale a coin is thrown with.
    eng::Vec2 lo, hi;
    coin->sprite->WorldBounds(lo, hi);
    EXPECT_NEAR(hi.x - lo.x, 0.3f, 0.01f);
}

TEST_F(Coins, AThrownCoinFallsUnderGravityAndIsBrightAndSmall) {
    play->GameState = GameState::Running;
    Burst({0, 0, 0}, 0.85f);
    Coin* coin = play->ListCoin[3].get();
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_FALSE(coin->Final);
    EXPECT_TRUE(play->ListCoin[9]->Final);
    // Gravity is 0 on a parked coin, 5 while it is thrown and 0 again once it has reached the
    // icon.
    EXPECT_FLOAT_EQ(coin->Rb->gravityScale(), 5);
    EXPECT_EQ(coin->sprite->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 0.8f);
    float y0 = coin->transform().position().y;
    Run(0.4f);
    EXPECT_LT(coin->transform().position().y, y0 + 0.5f * 5 * 9.81f * 0.4f * 0.4f)
        << "falling five times as fast as gravity alone would pull";
    EXPECT_TRUE(coin->gameObject().activeSelf());
}

TEST_F(Coins, AFightBurstCreditsXCoinPerCoinAndZoomsOnceOnTheTenth) {
    play->GameState = GameState::Running;
    play->XCoin = 2;
    int before = data->Data().Coin;
    eng::Vec3 icon = eng::UiToWorldPosition(*play->Cam, *hudIcon);  // before the zoom moves it
    Burst({1, 1, 0}, 0.85f);
    Run(0.5f);
    EXPECT_EQ(Flying(), 10);  // none flies before half a second
    // 1.35 s after the burst every coin has arrived, including those thrown with the longest wait.
    Run(0.85f);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(play->CoinCollected, 10);
    // Ten coins at XCoin = 2 credit 20.
    EXPECT_EQ(data->Data().Coin, before + 20);
    EXPECT_FALSE(play->CollectedAllCoin);  // the zoom runs first
    Run(0.3f);
    EXPECT_FLOAT_EQ(play->Cam->orthographicSize, 16);
    EXPECT_TRUE(play->CollectedAllCoin);  // the volley is not over: the gun carries on
    EXPECT_LT(icon.x, -3);                // the top left of the view
    EXPECT_GT(icon.y, 7);
    // A coin stays where its flight ended. That is the icon's place before the zoom, which is why
    // the position saved before the burst is compared and not a new one.
    for (auto& coin : play->ListCoin) {
        EXPECT_FLOAT_EQ(coin->Rb->gravityScale(), 0);
        ExpectAt(coin.get(), icon);
    }
}

TEST_F(Coins, AtHomeOnlyTheLastCoinCreditsTheDailyRewardAndNothingZooms) {
    play->GameState = GameState::Idle;
    int calls = 0;
    // Returns 300, far from what ten separate credits would add, and counts its calls, so a
    // payment by more than the last coin would show in both checks.
    Coin::DailyRewardTotal = [&calls] {
        ++calls;
        return 300;
    };
    int before = data->Data().Coin;
    float size = play->Cam->orthographicSize;
    Burst({0, 0, 0}, 0.5f);
    // The earliest arrival is 0.5 + 0.2 = 0.7 s, so at 0.68 s all ten are still out; at 0.98 s all
    // are in.
    Run(0.68f);  // every coin waits exactly 0.5 s, then flies at least 0.2 s
    EXPECT_EQ(Flying(), 10);
    Run(0.3f);
    EXPECT_EQ(Flying(), 0);
    // Leaves time for a zoom to show if one had begun; in a fight it is over within 0.3 s of the
    // last coin.
    Run(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data->Data().Coin, before + 300);
    EXPECT_FLOAT_EQ(play->Cam->orthographicSize, size);
    EXPECT_FALSE(play->CollectedAllCoin);
    ExpectAt(play->ListCoin[0].get(), eng::UiToWorldPosition(*play->Cam, *homeIcon));
}

TEST_F(Coins, ParkingStopsAFlightAndCreditsNothing) {
    play->GameState = GameState::Running;
    int before = data->Data().Coin;
    Burst({0, 0, 0}, 0.85f);
    // Parks the coins at 0.3 s, before the first one would fly. The 2 s that follow are longer
    // than a whole burst, so a timer or tween left running would show up as a credit.
    Run(0.3f);
    for (auto& coin : play->ListCoin)
        coin->OnPolling();
    Run(2);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(play->CoinCollected, 0);
    EXPECT_EQ(data->Data().Coin, before);
}

}  // namespace
