/*
 * Carries a tap from TouchArea into the game, where it is ignored, spent on opening the run, or
 * turned into a shot. The opening tap spawns the enemy ground and plays a camera move;
 * StartSequenceEnded then sets Zoom, which lets later taps fire, or hands over to the gun's
 * tutorial. TabtoStart and Zoom hold this progress between taps, and OnPooling clears both for
 * another run. CameraController works apart from this and eases its own transform after a target.
 */
#include "game/core/InputFilter.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "game/data/DataManager.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"

namespace game {

namespace {

using namespace eng::tween;

// With no DataManager the tutorial counts as complete, so its steps are skipped.
bool TutorialComplete() {
    return !DataManager::Instance || DataManager::Instance->Data().GameSetting.TutorialCOmplete;
}

UiTutorial* Tutorial(GamePlayController& play) {
    return play.UiController ? play.UiController->UiTutorial.get() : nullptr;
}

bool ExitDialogOpen(GamePlayController& play) {
    return play.UiController && play.UiController->UiExit && play.UiController->UiExit->shown();
}

}  // namespace

void InputFilter::TouchInput() {
    GamePlayController* play = GamePlayController::Instance;
    if (!play) return;
    if (play->GameState == GameState::Idle || play->GameState == GameState::EndGame) return;
    if (ExitDialogOpen(*play) || !CanShoot) return;

    UiTutorial* tutorial = Tutorial(*play);
    // Tested before TabtoStart, which stays true once the run has started; the other way round no
    // tap would reach Shoot.
    if (Zoom) {
        if (tutorial) {
            if (!TutorialComplete()) tutorial->EndTutorial4();
            tutorial->EndTutorial7();
        }
        if (play->PlayerController) play->PlayerController->Shoot();
        return;
    }
    if (TabtoStart) return;

    // Set before the camera move starts, so a tap during the move stops at the check above instead
    // of spawning a second enemy ground.
    TabtoStart = true;
    if (tutorial && !TutorialComplete()) tutorial->EndTutorial3();
    UiHeartBar* hud = play->UiController ? play->UiController->UiHeartBar.get() : nullptr;
    if (hud && hud->TextTabToStart) hud->TextTabToStart->EffectHide();
    if (GroundController* grounds = play->GroundController.get())
        grounds->Spaw(GroundDirection::Right, GroundType::Enemy,
                      grounds->PosRight ? grounds->PosRight->position() : eng::Vec3{});

    if (!play->Cam || !play->CameraTf) return;
    eng::Camera& cam = *play->Cam;
    eng::Transform& camTf = *play->CameraTf;
    // Read before the first tween changes the size, so the second tween can return to it.
    float rest = cam.orthographicSize;
    OrthoSize(cam, 15, 0.35f).SetEase(Ease::Linear).OnComplete([this, &cam, &camTf, rest] {
        // This runs 0.35 s after the tap, so the controller and the enemy ground are looked up
        // afresh.
        GamePlayController* now = GamePlayController::Instance;
        if (now && now->GroundEnemy) {
            eng::Vec3 g = now->GroundEnemy->transform().position();
            Move(camTf, {g.x, g.y + 4, -10}, 0.5f).SetEase(Ease::Linear);
        }
        OrthoSize(cam, rest, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
            StartSequenceEnded();
        });
    });
}

void InputFilter::StartSequenceEnded() {
    GamePlayController* play = GamePlayController::Instance;
    if (TutorialComplete()) {
        // If the run went back to Idle during the camera move, firing stays closed.
        if (play && play->GameState != GameState::Idle) Zoom = true;
        return;
    }
    if (play && play->PlayerController && play->PlayerController->Gun)
        play->PlayerController->Gun->GunTutorial();
    isTips = true;
}

void InputFilter::ZoomCamera(float f) {
    if (GamePlayController* play = GamePlayController::Instance) play->ZoomCamera(f);
}

void InputFilter::OnPooling() {
    CanShoot = true;
    Zoom = false;
    TabtoStart = false;
}

void TouchArea::OnPointerClick(const eng::PointerEventData& /*data*/) {
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->InputFilter) play->InputFilter->TouchInput();
}

void CameraController::LateUpdate(float dt) {
    if (!Follow || !target || dt <= 0) return;
    eng::Vec2 aim = target->TransformPoint({0, 5});
    eng::Vec3 wanted{aim.x, aim.y, -10};
    eng::Transform& tf = transform();
    eng::Vec3 now = tf.position();
    // Critically damped spring towards the wanted point (the usual smooth-damp step).
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // v is a reference, so each axis keeps its speed for the next frame. With omega 20 and dt
    // 1/60, x is 0.333 and decay about 0.717; starting at rest 1 unit away, the first step covers
    // about 0.044 units.
    auto step = [&](float current, float goal, float& v) {
        float change = current - goal;
        float temp = (v + omega * change) * dt;
        v = (v - omega * temp) * decay;
        return goal + (change + temp) * decay;
    };
    tf.SetPosition({step(now.x, wanted.x, velocity.x), step(now.y, wanted.y, velocity.y),
                    step(now.z, wanted.z, velocity.z)});
}

}  // namespace game
