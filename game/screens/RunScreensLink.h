/*
 * Implements the RunScreens interface on top of the real screens, so the code of a run can be
 * written against that interface alone. The class has no fields: flags such as Start and BossLife
 * live in the screens, and two links would give the same answers. Callers can make the calls in
 * any scene, but have to treat false, null and an empty list as possible signs of a missing
 * screen.
 */
#pragma once
#include "game/core/RunScreens.h"

namespace game {

// The screens as the run reaches them: each call goes to the conductor's navigation controller
// (GamePlayController.UiController), its tutorial and HUD, or the conductor's tap-to-start text,
// and does nothing when that screen is not in the scene.
class RunScreensLink final : public RunScreens {
  public:
    // Tells whether the navigation controller can be reached; it says nothing about the HUD or the
    // tutorial, which have HasHud() and HasTutorial().
    bool Loaded() const override;
    bool Start() const override;
    void SetStart(bool start) override;
    void SetupButton() override;
    void CheckChapterStart() override;
    void EffectStartGame() override;
    void EffectLoad() override;
    void BackUiHome() override;
    void HeadShot() override;
    void EventUiDefailt() override;
    void EventUiVictory() override;
    void ShowUiMap() override;
    void ShowUiEnless() override;
    bool UiEnlessOpen() const override;
    bool UiExitShown() const override;
    void EnableBackground() override;
    void ClearCurrentUi() override;
    std::vector<std::string> CurrentUiNames() const override;
    void CloudsChangerAlpha(float alpha) override;
    // The result may be null, with inRun true as well as false.
    eng::Transform* CoinTarget(bool inRun) override;

    bool HasTutorial() const override;
    void StartTurial(int stage) override;
    void EndTutorial3() override;
    void EndTutorial4() override;
    void EndTutorial7() override;

    void TextTabToStartOnStart() override;
    void HudTextTabToStartEffectHide() override;

    bool HasHud() const override;
    void HudOnPooling() override;
    void ResetRunScreens() override;
    void HudOnshow() override;
    void HudHideCanvas() override;
    void PlayerTakeDamge(eng::Vec3 pos, int damage) override;
    void EnemyTakeDamge(eng::Vec3 pos, int damage) override;
    void HeadShoot(eng::Vec3 pos, int damage) override;
    void BulletPolling() override;
    void BulletMissEffect() override;
    void BulletMissDisable() override;
    // Stored in the HUD and not in this object, so a value set while there is no HUD is gone and
    // must be set again.
    void SetTotalHpPlayer(int hp) override;
    void FillHpPlayer(int hp) override;
    void FillHpPlayerRevivalEndless() override;
    void EventProtectEndless() override;
    void SetTotalHpEnemy(int hp) override;
    void FillHpEnemy(int hp) override;
    void EffectTextEnemy(bool boss) override;
    void TextTakeDameAnimationEnemy() override;
    void EffectTextCreep(bool show) override;
    bool BossLife() const override;
    void SetBossLife(bool life) override;
    void BossEffect() override;
    bool TripleHeadShoot() const override;
    void SetTripleHeadShoot(bool on) override;
    void InfoLevel() override;
    void EndEffectX2DamgeAnim() override;
    // Unlike its void neighbours it hands back the spawned object, which may be null.
    eng::GameObject* HeadShootEffect(eng::Vec3 pos) override;
    void FillHeartHp(int count) override;
    void RanomColor(int i) override;
    void EventUiShoot() override;
    eng::Transform* HudTransform() override;
    eng::Transform* ParentEffect() override;
};

}  // namespace game
