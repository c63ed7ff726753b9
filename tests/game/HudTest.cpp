// The in-game HUD on its own layout: bars, heart and heal, score, counter and title, the shot
// timer, the triple-headshot banner, the boss entrance and the reset.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/EnemyController.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/world/UiBulletEffect.h"

namespace hudtest {
namespace {

// Calls the HUD's methods directly on its instantiated layout, after setting the conductor, hero
// and data fields that they read. Most tests then step time with Run or Frames and look at the
// widgets twice: part way, to see that a change is animated, and after the end, to see where it
// settles. The times passed to Run therefore depend on the HUD's tween lengths and must change
// with them. Texts that have a shadow are mostly read through Pair, which also fails when the two
// differ.
const eng::Color kHigh{0x5B / 255.0f, 0xD3 / 255.0f, 0x5B / 255.0f, 1};
const eng::Color kLow{0xF0 / 255.0f, 0x53 / 255.0f, 0x3D / 255.0f, 1};

// The tolerance of 0.001 is finer than one step of an 8-bit channel, about 0.0039, so a colour
// that is off by a single step still fails.
void ExpectColor(eng::Color want, eng::Color got) {
    EXPECT_NEAR(want.r, got.r, 1e-3f);
    EXPECT_NEAR(want.g, got.g, 1e-3f);
    EXPECT_NEAR(want.b, got.b, 1e-3f);
    EXPECT_NEAR(want.a, got.a, 1e-3f);
}

TEST_F(HudTest, LayoutNamesEveryWidgetAfterItsField) {
    EXPECT_EQ(hud->HomeUiButton->gameObject().name, "HomeUiButton");
    EXPECT_EQ(hud->RecTripleHeadshoot->gameObject().name, "RecTripleHeadshoot");
    EXPECT_EQ(hud->ImageBossName->gameObject().name, "ImageBossName");
    EXPECT_EQ(hud->TextTabToStart->gameObject().name, "TextTabToStart");
    // Seven icons, to match the full count of 7 that the shot timer tests start from; the tests
    // index the last one as 6. Asserted, since going on with fewer would read past the end.
    ASSERT_EQ(hud->ListBulletUi.size(), 7u);
    // These are dereferenced by other tests, so a missing binding shows up here by itself.
    ASSERT_TRUE(hud->DamgeEffet && hud->AddHpEffet && hud->StatusEffect);
    ASSERT_TRUE(hud->ShootEffect && hud->DamageTextTemplate);
    // Above the play field's tap control, below the fade.
    EXPECT_GT(hud->UiCanvans->sortOrder, 1);
    EXPECT_LT(hud->UiCanvans->sortOrder, 100);
    // The portrait comes home next to the counter: both must share the HUD as parent.
    EXPECT_EQ(hud->ImageBoss->transform().parent(), &hud->transform());
    EXPECT_EQ(hud->LightBoss->transform().parent(), &hud->transform());
}

// Exactly 30 percent already counts as low. The 3 of 10 row shows that the share decides and not
// the raw points, and 31 of 100 is the first whole percentage that stays high.
TEST_F(HudTest, HitPointBarsTurnLowAtThirtyPercentAndTweenToTheFraction) {
    struct Case {
        int hp, total;
        float fraction;
        bool high;
    } cases[] = {{100, 100, 1, true},
                 {31, 100, 0.31f, true},
                 {30, 100, 0.3f, false},
                 {3, 10, 0.3f, false},
                 {0, 100, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        hud->TotalHpPlayer = c.total;
        hud->TotalHpEnemy = c.total;
        // 0.6 differs from every target in the table, so the check at 0.25 s can tell a running
        // tween from a bar that jumped.
        hud->ImageHeartBarPlayerFill->SetFillAmount(0.6f);
        hud->FillHpPlayer(c.hp);
        hud->FillHpEnemy(c.hp);
        // Checked before any time passes: the colour changes at once, and only the fill is
        // animated.
        ExpectColor(c.high ? kHigh : kLow, hud->ImageHeartBarPlayerFill->color);
        ExpectColor(c.high ? kHigh : kLow, hud->ImageHeartBarEnemyFill->color);
        Run(0.25f);
        EXPECT_NE(hud->ImageHeartBarPlayerFill->fillAmount(), c.fraction);
        // Brings the total to 0.55 s, by which time the tween must have finished.
        Run(0.3f);
        EXPECT_NEAR(hud->ImageHeartBarPlayerFill->fillAmount(), c.fraction, 1e-4f);
        EXPECT_NEAR(hud->ImageHeartBarEnemyFill->fillAmount(), c.fraction, 1e-4f);
    }
}

TEST_F(HudTest, EndlessHeroWithoutFullHitPointsEmptiesTheBar) {
    // A total of 0 makes the share 0 / 0, which is not a number in floating point; the bar must
    // still come down to a plain 0.
    hud->TotalHpPlayer = 0;
    hud->FillHpPlayer(0);
    Run(0.6f);
    EXPECT_EQ(hud->ImageHeartBarPlayerFill->fillAmount(), 0);
    // No time runs before the check, so the refill has to be immediate.
    hud->FillHpPlayerRevivalEndless();
    EXPECT_EQ(hud->ImageHeartBarPlayerFill->fillAmount(), 1);
}

TEST_F(HudTest, ThirdHeadshotHealsByATenthWithoutClamp) {
    hud->TotalHpPlayer = 100;
    // With 95 of 100 points a heal of 100 / 10 = 10 gives 105. Starting this close to full is what
    // shows that the sum is not cut off at 100.
    hero->Hp = 95;
    gp->HeadShootAddHp = 3;
    hud->FillHeartHp(3);
    // Catches the heart at its largest, 1.5 times its size. By 1.1 s it must be back to 1 with the
    // heal done and the headshot count cleared for the next three.
    Run(0.3f);
    EXPECT_NEAR(hud->ImageHeartPlayer->transform().localScale().x, 1.5f, 1e-3f);
    Run(0.8f);
    EXPECT_EQ(hero->Hp, 105);
    EXPECT_EQ(hud->AddHp, 10);
    EXPECT_EQ(gp->HeadShootAddHp, 0);
    EXPECT_NEAR(hud->ImageHeartPlayer->transform().localScale().x, 1, 1e-3f);
    // Now above full, the heart empties without another heal.
    Run(0.6f);
    EXPECT_EQ(hud->ImageHeartPlayerFill->fillAmount(), 0);
    EXPECT_EQ(hero->Hp, 105);
    // 105 of 100 points still shows as an exactly full bar.
    EXPECT_EQ(hud->ImageHeartBarPlayerFill->fillAmount(), 1);
}

TEST_F(HudTest, HeartFillsWithoutHealBelowThreeAndNotAtAllWhenFullOrEndless) {
    hud->TotalHpPlayer = 100;
    hero->Hp = 50;
    // Two of the three headshots fill the heart to 2/3, and the count must be kept so that a third
    // can complete it.
    gp->HeadShootAddHp = 2;
    hud->FillHeartHp(2);
    Run(1.2f);
    EXPECT_NEAR(hud->ImageHeartPlayerFill->fillAmount(), 2 / 3.0f, 1e-4f);
    EXPECT_EQ(hero->Hp, 50);
    EXPECT_EQ(gp->HeadShootAddHp, 2);

    // Emptied by hand, so that any filling in the next two cases would show.
    hud->ImageHeartPlayerFill->SetFillAmount(0);
    hero->Hp = 100;
    hud->FillHeartHp(2);
    Run(1.2f);
    EXPECT_EQ(hud->ImageHeartPlayerFill->fillAmount(), 0);
    EXPECT_EQ(hud->ImageHeartPlayer->transform().localScale().x, 1);

    // Back below full, so only the endless mode can be what keeps the heart empty this time.
    hero->Hp = 50;
    gp->GameMode = game::GameMode::Endless;
    hud->FillHeartHp(2);
    Run(1.2f);
    EXPECT_EQ(hud->ImageHeartPlayerFill->fillAmount(), 0);
}

TEST_F(HudTest, ScoreCountsUpAndKeepsTheBest) {
    // Lower than the 40 to come, so the new score has to replace it.
    data->Data().BestSore = 30;
    hud->EffectTextScore(40);
    Run(0.25f);
    // Half way through, the text must show a number strictly between 0 and 40. That rules out both
    // a jump to the end and a count that has not begun.
    int shown = std::stoi(Pair(hud->TextScore.get(), hud->TextScoreShadow.get()));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 40);
    Run(0.3f);
    EXPECT_EQ(Pair(hud->TextScore.get(), hud->TextScoreShadow.get()), "40");
    EXPECT_EQ(hud->Score, 40);
    EXPECT_EQ(gp->CurrentScore, 40);
    EXPECT_EQ(data->Data().BestSore, 40);
}

TEST_F(HudTest, CoinsWonCountForTheRunAndPulseTheCounter) {
    Frames(1);  // the HUD listens from its start
    // Two wins in a row, with no time between them: the counter must end on the sum, 15, even
    // though the second pulse starts while the first is running.
    data->AddCoin(10);
    data->AddCoin(5);
    EXPECT_EQ(gp->CurrentCoin, 15);
    EXPECT_GT(hud->ImageCoin->transform().localScale().x, 1 - 1e-3f);
    Run(0.2f);
    EXPECT_EQ(Pair(hud->TextCoin.get(), hud->TextCoinShadow.get()), "15");
    Run(0.2f);
    EXPECT_NEAR(hud->TextCoinShadow->transform().localScale().x, 1, 1e-3f);
    EXPECT_NEAR(hud->ImageCoin->transform().localScale().x, 1, 1e-3f);
    // The data keeper outlives the game scene: the hook goes with the HUD.
    scene.DestroyImmediate(&hud->gameObject());
    EXPECT_FALSE(data->OnGameCoin);
}

// Rounds run from 1 to 16 and start over: level 16 is round 16, level 17 is round 1 again and
// level 64 is round 16. Endless mode ignores the level.
TEST_F(HudTest, TitleNamesTheRoundOrEndlessMode) {
    struct Case {
        game::GameMode mode;
        int level;
        const char* title;
    } cases[] = {{game::GameMode::Level, 1, "ROUND 1/16"},
                 {game::GameMode::Level, 16, "ROUND 16/16"},
                 {game::GameMode::Level, 17, "ROUND 1/16"},
                 {game::GameMode::Level, 64, "ROUND 16/16"},
                 {game::GameMode::Endless, 5, "无尽模式"}};
    data->Data().BestSore = 1234;
    // The same HUD is shown again for each case without a reset, so Onshow must rewrite the title
    // and the best score by itself.
    for (const Case& c : cases) {
        gp->GameMode = c.mode;
        gp->IndexMap = c.level;
        hud->Onshow();
        EXPECT_TRUE(CanvasOn());
        EXPECT_EQ(Pair(hud->TextLevel.get(), hud->TextLevelShadow.get()), c.title);
        EXPECT_EQ(Pair(hud->TextBest.get(), hud->TextBestShadow.get()), "1234");
        EXPECT_EQ(hud->Score, 0);
    }
}

TEST_F(HudTest, EnemyCounterCountsThenAnnouncesTheBoss) {
    // Levels count from 1 and rows from 0, so level 1 reads row 0.
    const auto& row = data->PlayerData->DataDefault.LevelData[0];
    gp->IndexMap = 1;
    gp->CountEnemy = 1;
    hud->EffectTextCreep();
    EXPECT_EQ(hud->TotalCreepOnLevel, row.totalCreep);
    EXPECT_EQ(Pair(hud->TextCreepLive.get(), hud->textCrerpLiveShadow.get()),
              "1/" + std::to_string(row.totalCreep) + " 敌人");
    EXPECT_FALSE(hud->ImageBossName->enabled());

    // Reaching the level's total means that the boss is next, and the counter changes from numbers
    // to the word.
    gp->CountEnemy = row.totalCreep;
    hud->EffectTextCreep();
    EXPECT_EQ(Pair(hud->TextCreepLive.get(), hud->textCrerpLiveShadow.get()), "Boss");
    EXPECT_EQ(hud->IndexBoss, 0);
    EXPECT_EQ(hud->BossType, row.Boss.Type);
    EXPECT_TRUE(hud->ImageBossName->enabled());
    // The boss name is enabled at once but still invisible, then fades in to 0.7, not to full.
    EXPECT_EQ(hud->ImageBossName->color.a, 0);
    Run(0.6f);
    EXPECT_NEAR(hud->ImageBossName->color.a, 0.7f, 1e-3f);
    EXPECT_NE(hud->TextCreepLive->color.b, 1);  // yellow

    // Endless mode: three enemies, the boss row of the boss count.
    gp->GameMode = game::GameMode::Endless;
    // The third boss of an endless run uses row 2, again one less than the count.
    gp->CountBossEndLess = 3;
    gp->CountEnemy = 2;
    hud->EffectTextCreep();
    EXPECT_EQ(hud->TextCreepLive->text, "2/3 敌人");
    // Full blue means that the text has left the yellow of the boss announcement; a plain count
    // has to set the colour back.
    EXPECT_EQ(hud->TextCreepLive->color.b, 1);
    gp->CountEnemy = 3;
    hud->EffectTextCreep();
    EXPECT_EQ(hud->IndexBoss, 2);
    EXPECT_EQ(hud->BossType, data->PlayerData->DataDefault.LevelData[2].Boss.Type);
}

TEST_F(HudTest, HeadshotWordAndTripleHeadshotBanner) {
    gp->TotalHeadShoot = 2;
    hud->EffectTextHeadShoot();
    hud->CheckInfo();
    EXPECT_TRUE(hud->StatusEffect->gameObject().activeSelf());
    EXPECT_EQ(hud->StatusEffect->TextEffect->text, "爆头 X2");
    EXPECT_FALSE(hud->TripleHeadShoot);
    EXPECT_FALSE(hud->RecTripleHeadshoot->gameObject().activeSelf());

    // Hides the word left from the second headshot. Without this, the check that the third one
    // shows no word would fail on the old one.
    hud->StatusEffect->OnPooling();
    gp->TotalHeadShoot = 3;
    // Set by hand along with the count, as the HUD method is called here without the hit that
    // leads up to it.
    gp->TripleHeadShooted = true;
    hud->EffectTextHeadShoot();
    hud->CheckInfo();
    EXPECT_FALSE(hud->StatusEffect->gameObject().activeSelf());  // no word on the third
    EXPECT_TRUE(hud->TripleHeadShoot);
    // CheckInfo uses up the three headshots, so the next banner needs three new ones.
    EXPECT_EQ(gp->TotalHeadShoot, 0);
    eng::RectTransform& banner = *hud->RecTripleHeadshoot;
    EXPECT_TRUE(banner.gameObject().activeSelf());
    // The banner crosses the screen: in from 1200 on the right, at the centre after 1 s, and out
    // at -1200 and switched off by 3 s.
    EXPECT_EQ(banner.anchoredPosition.x, 1200);
    Run(1.0f);
    EXPECT_NEAR(banner.anchoredPosition.x, 0, 1e-3f);
    Run(2.0f);
    EXPECT_FALSE(banner.gameObject().activeSelf());
    EXPECT_NEAR(banner.anchoredPosition.x, -1200, 1e-3f);

    // The glow blinks while the bonus lasts.
    float lowest = 1, highest = 0;
    // Looks at 40 frames in a row because the phase of the blink is not known; the extremes must
    // come near 0 and 1.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        lowest = std::min(lowest, hud->EffectX2Damage->color.a);
        highest = std::max(highest, hud->EffectX2Damage->color.a);
    }
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    gp->TripleHeadShooted = false;
    hud->EndEffectX2DamgeAnim();
    Run(1);
    EXPECT_EQ(hud->EffectX2Damage->color.a, 0);
}

TEST_F(HudTest, ShotTimerTickHidesTheLastIconAndStopsAtZero) {
    eng::GameObject* filterObject = Asleep(scene, "Input");
    gp->InputFilter = filterObject->AddComponent<game::InputFilter>();
    gp->MaxBullet = 7;
    hud->BulletPolling();
    // One tick takes the count from 7 to 6 and hides icon 6, so the new count is also the index of
    // the icon to hide.
    hud->EventUiShoot();
    EXPECT_EQ(gp->MaxBullet, 6);
    EXPECT_FALSE(hud->ListBulletUi[6]->activeSelf());
    EXPECT_TRUE(hud->ListBulletUi[5]->activeSelf());
    EXPECT_EQ(Pair(hud->TextBulletUi.get(), hud->TextBulletUiShadow.get()), "6");

    // Nothing moves while the end-of-game screen is up.
    endGame->UiCanvans = hud->UiCanvans;  // any canvas that is on
    hud->UiCanvans->SetEnabled(true);
    hud->EventUiShoot();
    EXPECT_EQ(gp->MaxBullet, 6);
    endGame->UiCanvans = nullptr;

    // At zero the enemy's gun takes its turn as if the hero's volley had hit the ground.
    eng::GameObject* camera = scene.CreateObject("Camera");
    // The last tick reaches the camera, the game state and both guns, so they have to exist before
    // the count gets to zero.
    gp->Cam = camera->AddComponent<eng::Camera>();
    gp->CameraTf = &camera->transform();
    gp->GameState = game::GameState::Running;
    // Set to 2, and the hero's ray cast switched on below, so that the changes made at zero can be
    // seen.
    gp->X2Damge = 2;
    hero->Gun = Asleep(scene, "HeroGun")->AddComponent<game::GunController>();
    hero->Gun->StartRayCast = true;
    gp->EnemySpaw = Asleep(scene, "Enemy")->AddComponent<game::EnemyController>();
    gp->EnemySpaw->Gun = Asleep(scene, "EnemyGun")->AddComponent<game::GunController>();
    // Ends only because each tick lowers the count; a tick that was ignored here would leave the
    // loop running for ever.
    while (gp->MaxBullet > 0)
        hud->EventUiShoot();
    EXPECT_FALSE(hero->Gun->StartRayCast);
    EXPECT_TRUE(gp->EnemySpaw->Gun->GroundTarget);
    EXPECT_EQ(gp->X2Damge, 1);  // the volley was completed
    EXPECT_TRUE(gp->CanUnBliable);
    EXPECT_FALSE(gp->InputFilter->CanShoot);
    for (auto& icon : hud->ListBulletUi)
        EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(hud->TextBulletUi->text, "0");
    hud->EventUiShoot();  // a late tick at zero changes nothing
    EXPECT_EQ(gp->MaxBullet, 0);

    // The count goes first, as BulletPolling takes the number it shows from there.
    gp->MaxBullet = 7;
    hud->BulletPolling();
    for (auto& icon : hud->ListBulletUi)
        EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(hud->TextBulletUi->text, "7");
}

TEST_F(HudTest, MultipliersShowTheirFactors) {
    // The factors come from different owners: coins and damage from the conductor, protection from
    // the hero. The 3 for protection would show up a mix-up with the other two.
    gp->XCoin = 2;
    gp->X2Damge = 2;
    hero->CountPeotect = 3;
    hud->EventCoinEnless();
    EXPECT_EQ(hud->TextXCoin->text, "X2");
    EXPECT_EQ(hud->TextXProtect->text, "X3");
    EXPECT_EQ(hud->TextX2Damge->text, "X2");
}

TEST_F(HudTest, BossEntranceShowsBannersPortraitAndHandsPlayBack) {
    hud->BossEffect();
    EXPECT_TRUE(hud->ImageBossMask->gameObject().activeSelf());
    // The two banners start off to opposite sides and slide towards each other, to rest at 36 and
    // -96 by 0.45 s.
    EXPECT_EQ(hud->Boss->anchoredPosition.x, -1000);
    EXPECT_EQ(hud->Fight->anchoredPosition.x, 1000);
    Run(0.45f);
    EXPECT_NEAR(hud->ImageBossMask->color.a, 0.6f, 1e-3f);
    EXPECT_NEAR(hud->Boss->anchoredPosition.x, 36, 1e-3f);
    EXPECT_NEAR(hud->Fight->anchoredPosition.x, -96, 1e-3f);
    EXPECT_TRUE(hud->BossLife);
    // Cast because anchoredPosition belongs to RectTransform and not to the plain Transform.
    auto* portrait = dynamic_cast<eng::RectTransform*>(&hud->ImageBoss->transform());
    EXPECT_TRUE(portrait->gameObject().activeSelf());
    EXPECT_EQ(portrait->anchoredPosition, hud->PostBoss->anchoredPosition);
    // The portrait is the last child of the HUD while it is featured; once it is home it must be
    // the first, index 0.
    EXPECT_EQ(portrait->GetSiblingIndex(), int(hud->transform().childCount()) - 1);
    Run(0.25f);
    EXPECT_NEAR(portrait->localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(hud->LightBoss->color.a, 1, 1e-3f);

    Run(1.6f);  // the burst from the pool, then its end hands back to the HUD
    // Asserted, since the next line dereferences it. The burst has to be its own pooled object and
    // not the HUD's shoot effect.
    ASSERT_TRUE(hud->BossEffectOnUI);
    EXPECT_NE(&hud->BossEffectOnUI->gameObject(), &hud->ShootEffect->gameObject());
    Run(1.5f);
    EXPECT_FALSE(hud->Boss->gameObject().activeSelf());
    EXPECT_FALSE(hud->ImageBossMask->gameObject().activeSelf());
    EXPECT_FALSE(hud->LightBoss->gameObject().activeSelf());
    EXPECT_NEAR(portrait->localScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(portrait->GetSiblingIndex(), 0);
    // Local positions can be compared only if the portrait and its home have the same parent. That
    // is why the layout test insists that the portrait stays directly under the HUD.
    eng::Vec3 home = hud->BossTranform->localPosition();
    EXPECT_NEAR(portrait->localPosition().x, home.x, 1e-2f);
    EXPECT_NEAR(portrait->localPosition().y, home.y, 1e-2f);
}

TEST_F(HudTest, HomeButtonLeavesTheRunAtTheDarkPoint) {
    // Starts from Running so that the change to Idle is visible.
    gp->GameState = game::GameState::Running;
    hud->Onshow();
    Frames(1);  // the button is wired when the HUD starts
    hud->HomeUiButton->Button->Click();
    Run(1);
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(gp->GameState, game::GameState::Idle);
    EXPECT_FALSE(ui->OnFading);
}

TEST_F(HudTest, MissMarkerPopsInAndFades) {
    hud->BulletMissEffect();
    EXPECT_EQ(hud->TextBulletMiss->text, "MISS");
    // Still at full strength after 0.5 s and gone by 1.5 s. The fade lowers only the alpha, so the
    // next miss has to set it back to 1.
    Run(0.5f);
    EXPECT_EQ(hud->TextBulletMiss->color.a, 1);
    Run(1);
    EXPECT_EQ(hud->TextBulletMiss->color.a, 0);
    hud->BulletMissEffect();  // a second miss shows it again
    EXPECT_EQ(hud->TextBulletMiss->color.a, 1);
    // Clears the text itself, which hides the word whatever its alpha is.
    hud->BulletMissDisable();
    EXPECT_EQ(hud->TextBulletMiss->text, "");
}

TEST_F(HudTest, ResetClearsTheRun) {
    hud->Onshow();
    // From here each value is moved away from its reset state, so a field that OnPooling forgets
    // shows up below.
    hud->Score = 90;
    hud->TotalHpPlayer = 100;
    hud->BossLife = true;
    hud->TextHeadShoot->text = "x";
    hud->ImageHeartPlayerFill->SetFillAmount(0.6f);
    hud->ImageHeartBarPlayerFill->SetFillAmount(0.2f);
    gp->TotalHeadShoot = 3;
    gp->TripleHeadShooted = true;
    hud->CheckInfo();
    hud->BossEffect();
    hud->BulletMissEffect();
    gp->MaxBullet = 4;
    hud->ListBulletUi[6]->SetActive(false);
    // Leaves the banner, the boss entrance and the miss word in the middle of their animations,
    // the hardest moment for a reset.
    Run(0.3f);

    // Before OnPooling, because the reset draws the icons and the shot count from this number.
    gp->MaxBullet = 7;
    hud->OnPooling();
    EXPECT_FALSE(CanvasOn());
    EXPECT_EQ(hud->Score, 0);
    EXPECT_EQ(hud->TotalHpPlayer, 0);
    EXPECT_FALSE(hud->BossLife);
    EXPECT_EQ(hud->TextHeadShoot->text, "");
    EXPECT_EQ(hud->TextBulletMiss->text, "");
    EXPECT_EQ(Pair(hud->TextScore.get(), hud->TextScoreShadow.get()), "0");
    EXPECT_EQ(Pair(hud->TextCoin.get(), hud->TextCoinShadow.get()), "0");
    EXPECT_EQ(Pair(hud->TextBulletUi.get(), hud->TextBulletUiShadow.get()), "7");
    EXPECT_EQ(hud->ImageHeartPlayerFill->fillAmount(), 0);
    // The reset values are opposites: the hit point bar goes back to full, while the heart, which
    // collects headshots, goes back to empty.
    EXPECT_EQ(hud->ImageHeartBarPlayerFill->fillAmount(), 1);
    EXPECT_TRUE(hud->ListBulletUi[6]->activeSelf());
    EXPECT_FALSE(hud->ImageBossName->enabled());
    for (eng::GameObject* o :
         {&hud->Boss->gameObject(), &hud->Fight->gameObject(), &hud->ImageBossMask->gameObject(),
          &hud->LightBoss->gameObject(), &hud->RecTripleHeadshoot->gameObject()})
        EXPECT_FALSE(o->activeSelf()) << o->name;
    EXPECT_EQ(hud->EffectX2Damage->color.a, 0);
    // What ran before the reset does not come back.
    Run(4);
    // Four seconds outlast both the banner, about 3 s, and the boss entrance, about 3.8 s. A
    // delayed step that survived the reset would have shown its object or set BossLife by now.
    EXPECT_FALSE(hud->Boss->gameObject().activeSelf());
    EXPECT_FALSE(hud->RecTripleHeadshoot->gameObject().activeSelf());
    EXPECT_FALSE(hud->BossLife);
}

}  // namespace
}  // namespace hudtest
