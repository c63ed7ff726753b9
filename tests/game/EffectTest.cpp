/*
 * Plays the pooled effects over simulated time and checks where they appear, how they grow and
 * fade, and when they go back to the pool. The controller's Event methods spawn a copy of a
 * template and keep it in a handle, which the tests read before advancing the clock with Run. The
 * flash and the damage text are spawned straight from the pool and started through their own
 * components. A copy that has gone back is handed out again by the next spawn, so several tests
 * play one object twice to show that nothing is left over from its first use.
 */
#include "PoolFixture.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCoordinates.h"
#include "game/core/GamePlayController.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"
#include "game/world/EffectController.h"
#include "game/world/UiBulletEffect.h"

namespace {

using eng::GameObject;
using eng::Resources;
using eng::Vec3;
using game::EffectController;
using game::UiBulletEffect;

// The effect controller wired to the game's own effect templates.
class Effects : public pooltest::WorldTest {
  protected:
    void SetUp() override {
        // The base set-up goes first, since the lines below already use the scene.
        WorldTest::SetUp();
        controllerObject = scene.CreateObject("EffectController");
        fx = controllerObject->AddComponent<EffectController>();
        fx->ParticalBloodEffect = Resources::Load("Effect/Blood");
        fx->JumpEffect = Resources::Load("Effect/JumpEffect");
        fx->ShootEffect = Resources::Load("Effect/HitRing");
        fx->EffectVictoryPrefab = Resources::Load("Effect/Victory");
    }
    // Works only on objects that carry a UiBulletEffect; the component is used without a null
    // check.
    static float Alpha(GameObject* ring) {
        return ring->GetComponent<UiBulletEffect>()->ImageEffect->color.a;
    }
    static float Scale(GameObject* o) { return o->transform().localScale().x; }

    GameObject* controllerObject = nullptr;
    EffectController* fx = nullptr;
};

TEST_F(Effects, TheLandingRingGrowsUnderItsParentAndGoesBackToThePool) {
    GameObject* ground = scene.CreateObject("Ground");
    ground->transform().SetLocalPosition({3, -2, 0});
    fx->EventJumpEffect({3, -1, 0}, &ground->transform());
    GameObject* ring = fx->JumpEffectSpaw.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->transform().parent(), &ground->transform());
    // The event's point is a world position. Under a ground at (3, -2) the ring's local position
    // is (0, 1), so treating the point as local would put it at (6, -3).
    EXPECT_EQ(ring->transform().position(), (Vec3{3, -1, 0}));
    EXPECT_FLOAT_EQ(Scale(ring), 0);
    EXPECT_FLOAT_EQ(Alpha(ring), 0);
    // Half of the 0.3 s show: scale and alpha are at their peak here, and the second half takes
    // the alpha back to 0 and the ring to the pool.
    Run(0.15f);
    EXPECT_NEAR(Scale(ring), 2.5f, 1e-4);
    EXPECT_NEAR(Alpha(ring), 0.4f, 1e-4);
    Run(0.15f);
    EXPECT_NEAR(Alpha(ring), 0, 1e-4);
    EXPECT_TRUE(Pooled(ring));
    // The next landing re-uses it, wherever that is.
    fx->EventJumpEffect({-4, 0, 0}, &ground->transform());
    EXPECT_EQ(fx->JumpEffectSpaw.get(), ring);
    EXPECT_EQ(ring->transform().position(), (Vec3{-4, 0, 0}));
}

TEST_F(Effects, HitRingAndBloodHangUnderTheController) {
    GameObject* enemy = scene.CreateObject("Enemy");
    enemy->transform().SetLocalPosition({2, 4, 0});
    // With no parent given, the ring goes under the controller.
    fx->EventShootEffect({2, 5, 0}, nullptr);
    fx->EventBloodEffect(&enemy->transform());
    GameObject* ring = fx->ShotEffectSpaw.get();
    GameObject* blood = fx->BloodEffectSpaw.get();
    ASSERT_TRUE(ring && blood);
    EXPECT_EQ(ring->transform().parent(), &controllerObject->transform());
    EXPECT_EQ(ring->transform().position(), (Vec3{2, 5, 0}));
    // Blood takes only its position from the enemy and is not its child, so it neither follows the
    // enemy nor disappears along with it.
    EXPECT_EQ(blood->transform().parent(), &controllerObject->transform());
    EXPECT_EQ(blood->transform().position(), (Vec3{2, 4, 0}));
    // No frame has run yet, so the first particles must come from the spawn itself.
    EXPECT_GT(blood->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
}

TEST_F(Effects, AFinishedParticleEffectReturnsItselfAndPlaysAgainWhenReUsed) {
    GameObject* enemy = scene.CreateObject("Enemy");
    fx->EventBloodEffect(&enemy->transform());
    GameObject* blood = fx->BloodEffectSpaw.get();
    auto* ps = blood->GetComponent<eng::ParticleSystem>();
    Run(0.2f);
    EXPECT_TRUE(blood->activeSelf());
    // By now 1.7 s have passed and the particles have died out, which is what sends the object
    // back; nobody despawns it.
    Run(1.5f);
    EXPECT_TRUE(Pooled(blood));

    enemy->transform().SetLocalPosition({-3, 1, 0});
    fx->EventBloodEffect(&enemy->transform());
    ASSERT_EQ(fx->BloodEffectSpaw.get(), blood);
    // One frame gives the effect a chance to see itself as finished. If that state were left over
    // from the first play, it would go back to the pool at once.
    Frames(1);
    EXPECT_TRUE(blood->activeSelf());
    ASSERT_GT(ps->particleCount(), 0);
    // The first play was at the origin, so particles near x = -3 show that they were emitted anew
    // at the new place.
    EXPECT_NEAR(ps->ParticlePosition(0).x, -3, 0.5f);  // from where it now is

    // Taken back early, it brings no particles along to its next use.
    fx->OnPolling();
    EXPECT_TRUE(Pooled(blood));
    // Without clearing them, the old particles would show up at the next spawn, still at the old
    // place.
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Effects, AnEffectMadeOfSeveralSystemsReplaysThemAll) {
    eng::GameObject* prefab = Resources::Load("Effect/GroundHit");
    GameObject* hit = pool->Spawn(prefab, {}, 0);
    // Puff is a child with a particle system of its own, so the object must wait for it before
    // going back and must restart it when spawned again.
    auto* puff = hit->Find("Puff")->GetComponent<eng::ParticleSystem>();
    EXPECT_GT(puff->particleCount(), 0);
    Run(0.5f);
    EXPECT_TRUE(hit->activeSelf()) << "back before its puff has faded";
    Run(1);
    ASSERT_TRUE(Pooled(hit));
    ASSERT_EQ(pool->Spawn(prefab, {}, 0), hit);
    EXPECT_GT(puff->particleCount(), 0);
}

TEST_F(Effects, TheVictoryEffectSitsAScreenHalfAboveTheTransformAtZeroDepth) {
    GameObject* screen = scene.CreateObject("Screen");
    screen->transform().SetLocalPosition({1.5f, -2, 7});
    fx->EventEffectVictory(&screen->transform());
    GameObject* victory = fx->EffectVictory.get();
    ASSERT_NE(victory, nullptr);
    Vec3 at = victory->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    // -2 + 9.6 = 7.6. The x is kept, and the depth of 7 is dropped to 0.
    EXPECT_FLOAT_EQ(at.y, 7.6f);
    EXPECT_FLOAT_EQ(at.z, 0);
    Run(1);
    EXPECT_TRUE(victory->activeSelf());  // it loops until its screen closes
    fx->DespawVictoryEffect();
    EXPECT_TRUE(Pooled(victory));
}

TEST_F(Effects, PollingReturnsWhatWasSpawnedAndIsHarmlessWithNothing) {
    // Nothing has been spawned, so the handles are empty; both calls must cope with that and put
    // nothing into the pool.
    fx->OnPolling();
    fx->DespawVictoryEffect();
    EXPECT_EQ(poolObject->transform().childCount(), 0u);

    GameObject* ground = scene.CreateObject("Ground");
    fx->EventJumpEffect({}, &ground->transform());
    fx->EventShootEffect({}, nullptr);
    fx->EventBloodEffect(&ground->transform());
    fx->OnPolling();
    EXPECT_TRUE(Pooled(fx->JumpEffectSpaw.get()));
    EXPECT_TRUE(Pooled(fx->ShotEffectSpaw.get()));
    EXPECT_TRUE(Pooled(fx->BloodEffectSpaw.get()));
    Run(0.5f);  // the rings' own ends find them already back: nothing is pushed twice
    fx->EventShootEffect({}, nullptr);
    // The first of these two spawns takes the one ring in the pool, so the second has to be a new
    // copy under another name. Had the ring been pushed twice, both calls would return the same
    // object.
    fx->EventShootEffect({}, nullptr);
    EXPECT_NE(fx->ShotEffectSpaw->name, "HitRing_00");
}

TEST_F(Effects, AnUnsetTemplateSkipsTheEffect) {
    // A missing template is logged by its field name and the event is skipped, so one unset effect
    // does not stop the game.
    fx->JumpEffect = nullptr;
    GameObject* ground = scene.CreateObject("Ground");
    fx->EventJumpEffect({}, &ground->transform());
    EXPECT_EQ(fx->JumpEffectSpaw.get(), nullptr);
    EXPECT_TRUE(logs.Contains("JumpEffect"));
}

// The flash's two pooled shows: peak scale and alpha, and when it is back in the pool.
TEST_F(Effects, FlashesPeakThenFadeBackIntoThePool) {
    struct Case {
        const char* name;
        // A pointer to the member function lets both shows run through the same steps.
        void (UiBulletEffect::*show)(Vec3);
        float peakTime, peakScale, peakAlpha, endTime;
    } cases[] = {
        {"hit", &UiBulletEffect::OnStart, 0.15f, 2.5f, 0.4f, 0.3f},
        {"headshot", &UiBulletEffect::HeadShootEffect, 0.1f, 50, 1, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* flash = pool->Spawn(Resources::Load("Effect/Flash"), {}, 0);
        auto* effect = flash->GetComponent<UiBulletEffect>();
        (effect->*c.show)({1, 2, 0});
        EXPECT_EQ(flash->transform().position(), (Vec3{1, 2, 0}));
        Run(c.peakTime);
        EXPECT_NEAR(Scale(flash), c.peakScale, 1e-3);
        EXPECT_NEAR(Alpha(flash), c.peakAlpha, 1e-3);
        EXPECT_TRUE(flash->activeSelf());
        // Only the time left after the peak: 0.3 - 0.15 for the hit, 0.3 - 0.1 for the headshot.
        Run(c.endTime - c.peakTime);
        EXPECT_NEAR(Alpha(flash), 0, 1e-3);
        EXPECT_TRUE(Pooled(flash));
    }
}

TEST_F(Effects, AFlashStartedAgainMidWayRunsItsNewShowToTheEnd) {
    GameObject* flash = pool->Spawn(Resources::Load("Effect/Flash"), {}, 0);
    auto* effect = flash->GetComponent<UiBulletEffect>();
    effect->OnStart({});
    // The first show is past its peak but has 0.1 s left, so its end is still pending when the
    // second one starts.
    Run(0.2f);
    effect->HeadShootEffect({});
    Run(0.15f);  // the first show would have ended here
    EXPECT_TRUE(flash->activeSelf());
    // 0.3 s after the second start, the length of a full headshot show.
    Run(0.15f);
    EXPECT_TRUE(Pooled(flash));
    // The flash is already in the pool; a further call must leave it inactive and at scale 0.
    effect->OnPolling();
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_FLOAT_EQ(Scale(flash), 0);
}

class DamageText : public pooltest::WorldTest {
  protected:
    GameObject* Copy() { return pool->Spawn(Resources::Load("Effect/TextDamage"), {}, 0); }
    static eng::Text& TextOf(GameObject* o) {
        return *o->GetComponent<game::TextTakeDamgeEffect>()->TextEffect;
    }
};

TEST_F(DamageText, ShowsTheNegatedDamage) {
    struct Case {
        int damage;
        const char* shown;
    } cases[] = {{25, "-25"}, {0, "0"}, {1, "-1"}, {-7, "7"}};
    // Zero must show without a sign, and a negative damage loses its minus.
    for (const Case& c : cases) {
        // No time passes between the rows, so the earlier copies are still out and each row gets
        // its own.
        GameObject* text = Copy();
        text->GetComponent<game::TextTakeDamgeEffect>()->OnStart({}, c.damage);
        EXPECT_EQ(TextOf(text).text, c.shown);
    }
}

TEST_F(DamageText, ANumberGrowsFadesInRisesAndGoesBackAfterOneAndAHalfSeconds) {
    GameObject* text = Copy();
    auto* effect = text->GetComponent<game::TextTakeDamgeEffect>();
    effect->OnStart({2, 3, 0}, 40);
    EXPECT_EQ(text->transform().position(), (Vec3{2, 3, 0}));
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(TextOf(text).color.a, 0);
    Run(0.5f);
    EXPECT_NEAR(text->transform().localScale().x, 1, 1e-4);
    EXPECT_NEAR(TextOf(text).color.a, 0.5f, 0.02f);  // the fade in is linear over 1 s
    Run(0.5f);
    EXPECT_NEAR(TextOf(text).color.a, 1, 1e-4);
    // The fade changes only the alpha; the colour comes from the component's TextColor.
    EXPECT_EQ(TextOf(text).color.r, effect->TextColor.r);
    // The number rises half a unit during its last half second. At 1.25 s it is halfway, at 3.25,
    // and at 1.5 s it reaches 3.5 just as it has faded out.
    Run(0.25f);
    EXPECT_NEAR(text->transform().position().y, 3.25f, 0.01f);
    EXPECT_TRUE(text->activeSelf());
    Run(0.25f);
    EXPECT_NEAR(text->transform().position().y, 3.5f, 1e-4);
    EXPECT_NEAR(TextOf(text).color.a, 0, 1e-4);
    EXPECT_TRUE(Pooled(text));
}

TEST_F(DamageText, AStatusTextHoldsForOnePointSixSeconds) {
    GameObject* text = Copy();
    auto* effect = text->GetComponent<game::TextTakeDamgeEffect>();
    effect->MissEffect({0, 4, 0}, "爆头 X2");
    EXPECT_EQ(TextOf(text).text, "爆头 X2");
    EXPECT_EQ(text->transform().position(), (Vec3{0, 4, 0}));
    Run(0.3f);
    EXPECT_NEAR(text->transform().localScale().x, 1, 1e-4);
    // 1.55 s in total, just short of the end, so the next 0.05 s must be what sends it back.
    Run(1.25f);
    EXPECT_TRUE(text->activeSelf());
    Run(0.05f);
    EXPECT_TRUE(Pooled(text));

    // The same text shown where it stands, and parked.
    effect->AddHpEffect("+10");
    EXPECT_TRUE(text->activeSelf());
    EXPECT_EQ(TextOf(text).text, "+10");
    effect->OnPooling();
    EXPECT_FALSE(text->activeSelf());
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 0);
    // Longer than either show, so an animation still running on the parked text would have shown
    // itself.
    Run(2);
    EXPECT_FALSE(text->activeSelf());  // parking stopped its show
}

TEST_F(DamageText, OnTheHudANumberShowsOverItsWorldPointAndRisesHalfAUnit) {
    eng::Screen::width = 1080;
    eng::Screen::height = 1920;
    auto* cam = scene.CreateObject("Camera")->AddComponent<eng::Camera>();
    // The camera is off the origin and the parent below is off the canvas centre, so a conversion
    // that ignores either offset misses the point.
    cam->transform().SetLocalPosition({1, -1, 0});
    GameObject* canvas = scene.CreateObject("Hud", nullptr, true);
    canvas->AddComponent<eng::Canvas>();
    GameObject* effects = scene.CreateObject("ParentEffect", &canvas->transform(), true);
    effects->rectTransform()->anchoredPosition = {-200, 300};

    // Only the fields the text reads: the conductor, the screen hub and the HUD stay asleep.
    GameObject* holder = scene.CreateObject("Controllers");
    // Switched off before the components are added; the other way round they would wake while most
    // of their fields are unset.
    holder->SetActive(false);
    auto* play = holder->AddComponent<game::GamePlayController>();
    auto* ui = holder->AddComponent<game::UiController>();
    auto* hud = holder->AddComponent<game::UiHeartBar>();
    play->Cam = cam;
    play->UiController = ui;
    ui->UiHeartBar = hud;
    hud->ParentEffect = &effects->transform();
    // A static shared by the whole test program. It is cleared at the end because the controller
    // belongs to this test's scene, and a later test would find a dangling pointer.
    game::GamePlayController::Instance = play;

    GameObject* text = Copy();
    text->GetComponent<game::TextTakeDamgeEffect>()->OnStart({2, 3, 0}, 10);
    EXPECT_EQ(text->transform().parent(), &effects->transform());
    // Converts the place on the HUD back to the world, so it can be compared with the point given
    // to OnStart.
    Vec3 shown = eng::UiToWorldPosition(*cam, *text);
    EXPECT_NEAR(shown.x, 2, 0.01f);
    EXPECT_NEAR(shown.y, 3, 0.01f);
    Run(1.25f);
    // The same 3.25 as without a HUD: the rise is half a world unit, not half a canvas unit.
    EXPECT_NEAR(eng::UiToWorldPosition(*cam, *text).y, 3.25f, 0.02f);
    game::GamePlayController::Instance = nullptr;
}

}  // namespace
