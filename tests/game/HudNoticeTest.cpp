// The gun suggestion and the endless-mode notice on their layouts, and the HUD's headshot and
// hit hand-offs to the pool.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/world/UiBulletEffect.h"

namespace hudtest {
namespace {

// The active floating numbers and flashes of the scene.
void Collect(eng::Transform& tf, std::vector<game::TextTakeDamgeEffect*>& numbers,
             std::vector<game::UiBulletEffect*>& flashes) {
    // Ends the walk for the whole branch, so an active child under a switched-off parent is not
    // counted. Since the walk starts at the roots, activeSelf is enough here.
    if (!tf.gameObject().activeSelf()) return;
    if (auto* n = tf.gameObject().GetComponent<game::TextTakeDamgeEffect>()) numbers.push_back(n);
    if (auto* f = tf.gameObject().GetComponent<game::UiBulletEffect>()) flashes.push_back(f);
    for (eng::Transform* child : tf.children())
        Collect(*child, numbers, flashes);
}

template <class T>
T* Screen(const char* path) {
    // The scene owns the object; the caller only borrows the pointer to its component.
    eng::GameObject* o = eng::Resources::Instantiate(path);
    o->SetActive(true);
    return o->GetComponent<T>();
}

class HudNotice : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        store = Asleep(scene, "GunStore")->AddComponent<game::UiBase>();
        ui->UIGunStore = store;
        gun = Screen<game::UiNotEnoughtBullet>("Ui/NotEnoughtBullet");
    }
    // CurrentUi is used as a stack whose last entry is the screen on top. The empty check comes
    // first because back() on an empty list is undefined.
    bool OnTop(const eng::Component* screen) const {
        return !ui->CurrentUi.empty() && ui->CurrentUi.back().get() == &screen->gameObject();
    }
    game::UiBase* store = nullptr;
    game::UiNotEnoughtBullet* gun = nullptr;
};

TEST_F(HudNotice, GunSuggestionShowsTheEquippedGunAndSlidesIn) {
    // The expected texts are built from the row with the same index, at its first level, so
    // changed damage or bullet numbers do not break the test.
    data->Data().CurrentGun = game::GunType(1);
    const auto& row = data->PlayerData->DataDefault.Guns[1];
    gun->Onshow();
    EXPECT_TRUE(gun->shown());
    EXPECT_TRUE(OnTop(gun));
    EXPECT_EQ(gun->TextNameGun->text, "名字: MD35 短枪") << row.Descreption;
    EXPECT_EQ(gun->TextDamge->text, "伤害 : " + std::to_string(row.GunLevel[0].Damage));
    EXPECT_EQ(gun->TextTotalBullet->text, "子弹 : " + std::to_string(row.GunLevel[0].TotalBullet));
    EXPECT_FALSE(gun->ButtonBack->gameObject().activeSelf());
    // The panel starts 1000 units to the right and has arrived after 0.25 s. The back button must
    // stay hidden until then.
    EXPECT_EQ(gun->InfoRec->anchoredPosition.x, 1000);
    Run(0.25f);
    EXPECT_NEAR(gun->InfoRec->anchoredPosition.x, 0, 1e-3f);
    EXPECT_NEAR(gun->ButtonGunRec->anchoredPosition.x, 0, 1e-3f);
    EXPECT_TRUE(gun->ButtonBack->gameObject().activeSelf());
    EXPECT_FALSE(ui->OnFading);
}

TEST_F(HudNotice, GunSuggestionBackLeadsToTheEndScreenAndGunLeadsToTheStore) {
    gun->Onshow();
    Run(0.3f);
    gun->Close();
    EXPECT_FALSE(gun->shown());
    EXPECT_TRUE(OnTop(endGame));
    EXPECT_FALSE(gp->ShowUiGunOnStart);

    // Drops the end screen that the first half left in the list; otherwise the last loop would
    // find that old entry and fail.
    ui->CurrentUi.clear();
    gun->Onshow();
    Run(0.3f);
    gun->EventButtonGun();
    EXPECT_TRUE(gp->ShowUiGunOnStart);
    EXPECT_TRUE(OnTop(store));
    EXPECT_TRUE(ui->ShowUiNotEnoughtBullet);  // the fade waits for the store
    EXPECT_FALSE(gun->backHome);
    for (auto& entry : ui->CurrentUi)
        EXPECT_NE(entry.get(), &endGame->gameObject());
}

TEST_F(HudNotice, NotificationDimsScalesInPulsesAndCloses) {
    auto* notice = Screen<game::UiNotification>("Ui/Notification");
    notice->Onshow();
    EXPECT_TRUE(notice->shown());
    EXPECT_TRUE(ui->OnFading);
    EXPECT_FALSE(notice->Main->gameObject().activeSelf());
    Run(0.4f);
    EXPECT_NEAR(notice->Mask->color.a, 0.75f, 1e-3f);
    EXPECT_TRUE(notice->Main->gameObject().activeSelf());
    EXPECT_FALSE(ui->OnFading);
    // Start values outside the expected range, so the first frame replaces both. Sampling frame by
    // frame finds the ends of the pulse, 2.0 and 2.25, without knowing its phase.
    float smallest = 9, largest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        smallest = std::min(smallest, notice->IconNoti->localScale().x);
        largest = std::max(largest, notice->IconNoti->localScale().x);
    }
    EXPECT_NEAR(largest, 2.25f, 0.02f);
    EXPECT_NEAR(smallest, 2.0f, 0.02f);

    // Goes through the button rather than calling the close method, so the wiring is tested too.
    notice->ButtonClose->Click();
    Run(0.4f);
    EXPECT_FALSE(notice->shown());
    EXPECT_NEAR(notice->Mask->color.a, 0, 1e-3f);
    EXPECT_FALSE(ui->OnFading);
    Run(1);  // the pulse ends with the canvas
    EXPECT_FALSE(eng::tween::IsTweening(notice->IconNoti.get()));
}

TEST_F(HudNotice, HeadshotTakesANumberAndAFlashFromThePool) {
    hud->TotalHpPlayer = 100;
    hero->Hp = 100;
    gp->HeadShootAddHp = 1;
    // With only one headshot counted, the number and the flash must both come from the pool, while
    // the 30 points reach the score once its count-up has run.
    hud->HeadShoot({1, 2, 0}, 30);
    EXPECT_EQ(gp->TotalHeadShootInfo, 1);
    std::vector<game::TextTakeDamgeEffect*> numbers;
    std::vector<game::UiBulletEffect*> flashes;
    for (eng::GameObject* r : scene.roots())
        Collect(r->transform(), numbers, flashes);
    ASSERT_EQ(numbers.size(), 1u);  // a fresh copy, not one of the HUD's own texts
    EXPECT_NE(numbers[0], hud->DamgeEffet.get());
    EXPECT_EQ(numbers[0]->TextEffect->text, "-30");
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_NE(flashes[0], hud->ShootEffect.get());
    Run(0.6f);
    EXPECT_EQ(hud->Score, 30);

    // The doubled damage counts in the score but not in the number shown: the word reads -10 while
    // the score goes from 30 to 30 + 2 * 10 = 50. Unlike the headshot, this plain hit uses the
    // HUD's own text.
    gp->X2Damge = 2;
    hud->EnemyTakeDamge({0, 0, 0}, 10);
    EXPECT_TRUE(hud->DamgeEffet->gameObject().activeSelf());
    EXPECT_EQ(hud->DamgeEffet->TextEffect->text, "-10");
    Run(0.6f);
    EXPECT_EQ(hud->Score, 50);
}

}  // namespace
}  // namespace hudtest
