// What the player reads of a fight: the miss word only on a volley that missed, the headshot word
// shown whole, a healthy bar after a death.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BulletController.h"
#include "game/core/GunController.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;
using Json = nlohmann::ordered_json;

class FightReads : public Driven {
  protected:
    game::UiHeartBar& hud() { return *play().UiController->UiHeartBar; }
    bool MissShown() {
        eng::Text* miss = hud().TextBulletMiss.get();
        return miss && miss->gameObject().activeInHierarchy() && miss->text == "MISS" &&
               miss->color.a > 0;
    }
};

TEST_F(FightReads, TheHeadshotWordIsShownWhole) {
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot head"), "ok");
    bool wordShown = false;
    WaitFor([](const Json&) { return false; }, 3,
            [&](const Json&) {
                game::TextTakeDamgeEffect* word = hud().StatusEffect.get();
                wordShown |= word && word->gameObject().activeInHierarchy() &&
                             word->TextEffect->text == "爆头 X1" && word->TextEffect->color.a == 1;
            });
    EXPECT_EQ(State()["TotalHeadShoot"], 1);
    EXPECT_TRUE(wordShown);
}

TEST_F(FightReads, APelletOnTheWallIsNoMissWhenTheVolleyHitTheEnemy) {
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot body"), "ok");
    ASSERT_TRUE(WaitFor([&](const Json&) { return hero().Gun->Enemytarget; }, 3));
    // A stray pellet of the same volley reaches the wall afterwards.
    play().ListBulletPlayer.front()->BulletTagetToWall();
    EXPECT_TRUE(hero().Gun->OutCamera);
    EXPECT_FALSE(MissShown());

    hero().Gun->ResetBulletAi();  // a volley that touched nothing of the enemy
    play().ListBulletPlayer.front()->BulletTagetToWall();
    EXPECT_TRUE(MissShown());
}

TEST_F(FightReads, AfterADeathTheNextRunStartsWithAHealthyBar) {
    ASSERT_TRUE(Begin());
    hero().Gun->TotalBullet = 1;
    ASSERT_EQ(Run("shoot miss"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "EndGame"; }, 15));
    eng::Image& fill = *hud().ImageHeartBarPlayerFill;
    EXPECT_EQ(fill.color, hud().LowHpColor);
    ASSERT_EQ(Run("click HomeUiButton"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Idle"; }, 3));
    ASSERT_TRUE(Begin());
    EXPECT_EQ(fill.fillAmount(), 1);
    EXPECT_EQ(fill.color, hud().HightHpColor);
}

}  // namespace
