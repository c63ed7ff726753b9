/*
 * Carries the run's requests to the screens without making the run depend on any screen being
 * there. Three helpers walk from GamePlayController::Instance to the navigation controller, and
 * from it to the HUD or the tutorial, and give null as soon as a step is missing. Most methods
 * call one helper, test the result and forward. Nothing is remembered between calls, so a screen
 * that appears or goes away is noticed at the next call. Commands to a missing screen are lost and
 * not queued; queries then answer false, null or an empty list.
 */
#include "game/screens/RunScreensLink.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GamePlayController.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"
#include "game/world/Scenery.h"
#include "game/world/SmartPool.h"
#include "game/world/UiBulletEffect.h"

namespace game {

namespace {

// Root of the lookups: null without a conductor, and also when the conductor's UiController field
// is empty.
UiController* Nav() {
    GamePlayController* play = GamePlayController::Instance;
    return play ? play->UiController.get() : nullptr;
}

// Needs the conductor, the controller and the controller's HUD field; a gap at any of the three
// gives null, so callers have one pointer to test.
UiHeartBar* Hud() {
    UiController* ui = Nav();
    return ui ? ui->UiHeartBar.get() : nullptr;
}

UiTutorial* Tutorial() {
    UiController* ui = Nav();
    return ui ? ui->UiTutorial.get() : nullptr;
}

}  // namespace

bool RunScreensLink::Loaded() const {
    return Nav() != nullptr;
}
// False means either not started or no controller; Loaded() tells the two apart. With no
// controller, SetStart(true) is dropped and Start() still answers false afterwards.
bool RunScreensLink::Start() const {
    UiController* ui = Nav();
    return ui && ui->Start;
}
void RunScreensLink::SetStart(bool start) {
    if (UiController* ui = Nav()) ui->Start = start;
}
void RunScreensLink::SetupButton() {
    if (UiController* ui = Nav()) ui->SetupButton();
}
void RunScreensLink::CheckChapterStart() {
    if (UiController* ui = Nav()) ui->CheckChapterStart();
}
void RunScreensLink::EffectStartGame() {
    if (UiController* ui = Nav()) ui->EffectStartGame();
}
void RunScreensLink::EffectLoad() {
    if (UiController* ui = Nav()) ui->EffectLoad();
}
void RunScreensLink::BackUiHome() {
    if (UiController* ui = Nav()) ui->BackUiHome();
}
// Goes to the navigation controller and carries no data. HeadShoot, spelled with two o's, is the
// HUD call with a position and a damage value.
void RunScreensLink::HeadShot() {
    if (UiController* ui = Nav()) ui->HeadShot();
}
void RunScreensLink::EventUiDefailt() {
    if (UiController* ui = Nav()) ui->EventUiDefailt();
}
void RunScreensLink::EventUiVictory() {
    if (UiController* ui = Nav()) ui->EventUiVictory();
}
void RunScreensLink::ShowUiMap() {
    // Two tests are needed, since a controller can be present while its map field is empty.
    if (UiController* ui = Nav(); ui && ui->UiMap) ui->UiMap->Onshow();
}
void RunScreensLink::ShowUiEnless() {
    if (UiController* ui = Nav(); ui && ui->UiEnless) ui->UiEnless->Onshow();
}
// Open means that the picker's canvas is enabled. No controller, no built picker and no canvas all
// count as closed.
bool RunScreensLink::UiEnlessOpen() const {
    UiController* ui = Nav();
    // Asks built() where ShowUiEnless goes through the field itself, and takes null as the answer
    // for a picker that is not there.
    UiBase* picker = ui ? ui->UiEnless.built() : nullptr;
    return picker && picker->UiCanvans && picker->UiCanvans->enabled();
}
bool RunScreensLink::UiExitShown() const {
    UiController* ui = Nav();
    UiBase* exit = ui ? ui->UiExit.built() : nullptr;
    // The exit screen is judged by its own shown(), not by its canvas as the endless picker is.
    return exit && exit->shown();
}
void RunScreensLink::EnableBackground() {
    if (UiController* ui = Nav(); ui && ui->Uibackground) ui->Uibackground->SetEnabled(true);
}
void RunScreensLink::ClearCurrentUi() {
    if (UiController* ui = Nav()) ui->CurrentUi.clear();
}
// Returns copies of the names in list order, so the result stays valid after ClearCurrentUi. Empty
// entries are skipped and repeats are kept: entries A, empty, A give two names.
std::vector<std::string> RunScreensLink::CurrentUiNames() const {
    std::vector<std::string> names;
    // Reads the controller's own Instance and not Nav(), so this query works without a conductor.
    if (UiController::Instance)
        for (auto& screen : UiController::Instance->CurrentUi)
            if (screen) names.push_back(screen->name);
    return names;
}
void RunScreensLink::CloudsChangerAlpha(float alpha) {
    // Walks over the addresses of the three fields, so the fields are not copied. A missing loop
    // is skipped and the others still get the alpha.
    if (UiController* ui = Nav())
        for (auto* loop : {&ui->CloudLoop1, &ui->CloudLoop2, &ui->CloudLoop3})
            if (*loop) (*loop)->ChangerAlpha(alpha);
}
// Chooses where coins head for. In a run the answer comes from the HUD alone: CoinTf, else the
// HUD's coin icon, else null. Outside a run it is the controller's own coin icon or null.
eng::Transform* RunScreensLink::CoinTarget(bool inRun) {
    UiController* ui = Nav();
    if (!ui) return nullptr;
    if (inRun) {
        UiHeartBar* hud = ui->UiHeartBar.get();
        // With no HUD during a run the answer is null; the controller's icon is not used as a
        // substitute, so callers must handle null in both modes.
        if (!hud) return nullptr;
        // A HUD that names no separate target has its coin icon as the target.
        if (hud->CoinTf) return hud->CoinTf.get();
        return hud->ImageCoin ? &hud->ImageCoin->transform() : nullptr;
    }
    return ui->ImageCoin ? &ui->ImageCoin->transform() : nullptr;
}

bool RunScreensLink::HasTutorial() const {
    return Tutorial() != nullptr;
}
void RunScreensLink::StartTurial(int stage) {
    if (UiTutorial* tutorial = Tutorial()) tutorial->StartTurial(stage);
}
void RunScreensLink::EndTutorial3() {
    if (UiTutorial* tutorial = Tutorial()) tutorial->EndTutorial3();
}
void RunScreensLink::EndTutorial4() {
    if (UiTutorial* tutorial = Tutorial()) tutorial->EndTutorial4();
}
void RunScreensLink::EndTutorial7() {
    if (UiTutorial* tutorial = Tutorial()) tutorial->EndTutorial7();
}

// Uses the text held by the conductor itself, so it works without a navigation controller; the
// next method reaches a different field, the one on the HUD.
void RunScreensLink::TextTabToStartOnStart() {
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->TextTabToStart) play->TextTabToStart->OnStart();
}
void RunScreensLink::HudTextTabToStartEffectHide() {
    if (UiHeartBar* hud = Hud(); hud && hud->TextTabToStart) hud->TextTabToStart->EffectHide();
}

bool RunScreensLink::HasHud() const {
    return Hud() != nullptr;
}
void RunScreensLink::HudOnPooling() {
    if (UiHeartBar* hud = Hud()) hud->OnPooling();
}
// Placed among the HUD calls but sent to the navigation controller, so it runs even when there is
// no HUD.
void RunScreensLink::ResetRunScreens() {
    if (UiController* ui = Nav()) ui->ResetRunScreens();
}
void RunScreensLink::HudOnshow() {
    if (UiHeartBar* hud = Hud()) hud->Onshow();
}
void RunScreensLink::HudHideCanvas() {
    // Switches off the canvas only. Hud() still finds the HUD, so HasHud() stays true and later
    // calls continue to reach it.
    if (UiHeartBar* hud = Hud(); hud && hud->UiCanvans) hud->UiCanvans->SetEnabled(false);
}
void RunScreensLink::PlayerTakeDamge(eng::Vec3 pos, int damage) {
    if (UiHeartBar* hud = Hud()) hud->PlayerTakeDamge(pos, damage);
}
void RunScreensLink::EnemyTakeDamge(eng::Vec3 pos, int damage) {
    if (UiHeartBar* hud = Hud()) hud->EnemyTakeDamge(pos, damage);
}
void RunScreensLink::HeadShoot(eng::Vec3 pos, int damage) {
    if (UiHeartBar* hud = Hud()) hud->HeadShoot(pos, damage);
}
void RunScreensLink::BulletPolling() {
    if (UiHeartBar* hud = Hud()) hud->BulletPolling();
}
void RunScreensLink::BulletMissEffect() {
    if (UiHeartBar* hud = Hud()) hud->BulletMissEffect();
}
void RunScreensLink::BulletMissDisable() {
    if (UiHeartBar* hud = Hud()) hud->BulletMissDisable();
}
void RunScreensLink::SetTotalHpPlayer(int hp) {
    // A plain assignment to the HUD's field; FillHpPlayer is a separate call and is not triggered
    // from here.
    if (UiHeartBar* hud = Hud()) hud->TotalHpPlayer = hp;
}
void RunScreensLink::FillHpPlayer(int hp) {
    if (UiHeartBar* hud = Hud()) hud->FillHpPlayer(hp);
}
void RunScreensLink::FillHpPlayerRevivalEndless() {
    if (UiHeartBar* hud = Hud()) hud->FillHpPlayerRevivalEndless();
}
void RunScreensLink::EventProtectEndless() {
    if (UiHeartBar* hud = Hud()) hud->EventProtectEndless();
}
void RunScreensLink::SetTotalHpEnemy(int hp) {
    if (UiHeartBar* hud = Hud()) hud->TotalHpEnemy = hp;
}
void RunScreensLink::FillHpEnemy(int hp) {
    if (UiHeartBar* hud = Hud()) hud->FillHpEnemy(hp);
}
void RunScreensLink::EffectTextEnemy(bool boss) {
    if (UiHeartBar* hud = Hud()) hud->EffectTextEnemy(boss);
}
void RunScreensLink::TextTakeDameAnimationEnemy() {
    // The HUD's animation takes the text to animate as an argument; the enemy's text is supplied
    // here so that the run need not know it.
    if (UiHeartBar* hud = Hud()) hud->TextTakeDameAnimation(hud->TextEnemy.get());
}
void RunScreensLink::EffectTextCreep(bool show) {
    if (UiHeartBar* hud = Hud()) hud->EffectTextCreep(show);
}
bool RunScreensLink::BossLife() const {
    UiHeartBar* hud = Hud();
    // A missing HUD reads as false, the same as a HUD whose flag is off.
    return hud && hud->BossLife;
}
void RunScreensLink::SetBossLife(bool life) {
    if (UiHeartBar* hud = Hud()) hud->BossLife = life;
}
void RunScreensLink::BossEffect() {
    if (UiHeartBar* hud = Hud()) hud->BossEffect();
}
bool RunScreensLink::TripleHeadShoot() const {
    UiHeartBar* hud = Hud();
    return hud && hud->TripleHeadShoot;
}
void RunScreensLink::SetTripleHeadShoot(bool on) {
    if (UiHeartBar* hud = Hud()) hud->TripleHeadShoot = on;
}
void RunScreensLink::InfoLevel() {
    if (UiHeartBar* hud = Hud()) hud->InfoLevel();
}
void RunScreensLink::EndEffectX2DamgeAnim() {
    if (UiHeartBar* hud = Hud()) hud->EndEffectX2DamgeAnim();
}
// Places a headshot marker at pos and returns it, or null when the HUD, its template field, the
// pool or the spawned copy is missing.
eng::GameObject* RunScreensLink::HeadShootEffect(eng::Vec3 pos) {
    UiHeartBar* hud = Hud();
    SmartPool* pool = SmartPool::Instance();
    if (!hud || !hud->HeadShootEffect || !pool) return nullptr;
    // The field names a template, which lives outside the drawn scene: the marker is a copy.
    eng::GameObject* copy = pool->Spawn(&hud->HeadShootEffect->gameObject(), pos, 0);
    // A copy without a UiBulletEffect is still returned, just without its effect being started.
    if (auto* marker = copy ? copy->GetComponent<UiBulletEffect>() : nullptr)
        marker->HeadShootEffect(pos);
    return copy;
}
void RunScreensLink::FillHeartHp(int count) {
    if (UiHeartBar* hud = Hud()) hud->FillHeartHp(count);
}
void RunScreensLink::RanomColor(int i) {
    if (UiHeartBar* hud = Hud()) hud->RanomColor(i);
}
void RunScreensLink::EventUiShoot() {
    if (UiHeartBar* hud = Hud()) hud->EventUiShoot();
}
// The transform belongs to the HUD's object and is only lent to the caller; null when there is no
// HUD.
eng::Transform* RunScreensLink::HudTransform() {
    UiHeartBar* hud = Hud();
    return hud ? &hud->transform() : nullptr;
}
eng::Transform* RunScreensLink::ParentEffect() {
    UiHeartBar* hud = Hud();
    // Null has two causes here: no HUD, or a HUD whose ParentEffect field is empty.
    return hud ? hud->ParentEffect.get() : nullptr;
}

}  // namespace game
