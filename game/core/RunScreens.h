#pragma once
#include <string>
#include <vector>

#include "engine/object/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// What the run asks of the screens: the navigation controller's hand-offs (UiController), the
// tutorial, the tap-to-start text and the HUD's bars and effects (UiHeartBar). The run names no
// screen class; the screens implement this (screens/RunScreensLink.cpp) and the wiring connects
// it. Until then, and in a scene without the screens, every call does nothing and every
// question answers no.
class RunScreens {
  public:
    // The connected screens, or the do-nothing ones.
    static RunScreens& Get();
    // Connects the screens the run calls; null disconnects them.
    static void Connect(RunScreens* screens);

    virtual ~RunScreens() = default;

    // The navigation controller.
    virtual bool Loaded() const { return false; }  // the scene has a navigation controller
    virtual bool Start() const { return false; }   // UiController.Start
    virtual void SetStart(bool) {}
    virtual void SetupButton() {}
    virtual void CheckChapterStart() {}
    virtual void EffectStartGame() {}
    virtual void EffectLoad() {}
    virtual void BackUiHome() {}
    virtual void HeadShot() {}
    virtual void EventUiDefailt() {}
    virtual void EventUiVictory() {}
    // The run's reset of the revival offer, the item picker and the unlock screen.
    virtual void ResetRunScreens() {}
    virtual void ShowUiMap() {}                          // UiMap.Onshow
    virtual void ShowUiEnless() {}                       // UiEnless.Onshow
    virtual bool UiEnlessOpen() const { return false; }  // the endless picker's canvas is on
    virtual bool UiExitShown() const { return false; }
    virtual void EnableBackground() {}  // Uibackground
    virtual void ClearCurrentUi() {}
    virtual std::vector<std::string> CurrentUiNames() const { return {}; }
    virtual void CloudsChangerAlpha(float) {}  // CloudLoop1..3
    // Where coins fly: the HUD's coin icon during a run, the home screen's coin image at home.
    virtual eng::Transform* CoinTarget(bool /*inRun*/) { return nullptr; }

    // The tutorial (UiController.UiTutorial).
    virtual bool HasTutorial() const { return false; }
    virtual void StartTurial(int) {}
    virtual void EndTutorial3() {}
    virtual void EndTutorial4() {}
    virtual void EndTutorial7() {}

    // The tap-to-start texts: the conductor's own and the HUD's.
    virtual void TextTabToStartOnStart() {}
    virtual void HudTextTabToStartEffectHide() {}

    // The HUD.
    virtual bool HasHud() const { return false; }
    virtual void HudOnPooling() {}
    virtual void HudOnshow() {}
    virtual void HudHideCanvas() {}  // its canvas off, until the next Onshow
    virtual void PlayerTakeDamge(eng::Vec3, int) {}
    virtual void EnemyTakeDamge(eng::Vec3, int) {}
    virtual void HeadShoot(eng::Vec3, int) {}
    virtual void BulletPolling() {}
    virtual void BulletMissEffect() {}
    virtual void BulletMissDisable() {}
    virtual void SetTotalHpPlayer(int) {}
    virtual void FillHpPlayer(int) {}
    virtual void FillHpPlayerRevivalEndless() {}
    virtual void EventProtectEndless() {}
    virtual void SetTotalHpEnemy(int) {}
    virtual void FillHpEnemy(int) {}
    virtual void EffectTextEnemy(bool) {}
    virtual void TextTakeDameAnimationEnemy() {}  // TextTakeDameAnimation(TextEnemy)
    virtual void EffectTextCreep(bool) {}
    virtual bool BossLife() const { return false; }
    virtual void SetBossLife(bool) {}
    virtual void BossEffect() {}
    virtual bool TripleHeadShoot() const { return false; }
    virtual void SetTripleHeadShoot(bool) {}
    virtual void InfoLevel() {}
    virtual void EndEffectX2DamgeAnim() {}
    // Plays the HUD's headshot flash at pos; the flash's object, or null without one.
    virtual eng::GameObject* HeadShootEffect(eng::Vec3) { return nullptr; }
    virtual void FillHeartHp(int) {}
    virtual void RanomColor(int) {}
    virtual void EventUiShoot() {}
    virtual eng::Transform* HudTransform() { return nullptr; }
    virtual eng::Transform* ParentEffect() { return nullptr; }  // where damage texts float
};

}  // namespace game
