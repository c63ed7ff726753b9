#include "game/core/Coin.h"

#include "engine/assets/FieldBinding.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCoordinates.h"
#include "game/core/GamePlayController.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "game/core/Register.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"

namespace game {

namespace tw = eng::tween;

namespace {

constexpr float kFallingGravity = 5;
constexpr int kBurstSize = 10;
constexpr float kCollectedZoom = 16;

SoundController* Sound(GamePlayController* play) {
    return play ? play->SoundController.get() : nullptr;
}

// Where the coins fly: the HUD's coin icon in a game, the home screen's coin image at home.
eng::Transform* CounterOf(GamePlayController& play) {
    UiController* ui = play.UiController.get();
    if (!ui) return nullptr;
    if (play.GameState != GameState::Idle) {
        UiHeartBar* hud = ui->UiHeartBar.get();
        if (!hud) return nullptr;
        // A HUD that names no separate target has its coin icon as the target.
        if (hud->CoinTf) return hud->CoinTf.get();
        return hud->ImageCoin ? &hud->ImageCoin->transform() : nullptr;
    }
    return ui->ImageCoin ? &ui->ImageCoin->transform() : nullptr;
}

// The world point a coin flies to: a counter on the HUD is where it shows on screen.
eng::Vec3 WorldPositionOf(eng::Transform& counter, GamePlayController& play) {
    eng::Camera* cam = play.Cam ? play.Cam.get() : eng::Camera::main();
    if (cam && counter.gameObject().rectTransform())
        return eng::UiToWorldPosition(*cam, counter.gameObject());
    return counter.position();
}

// The tenth coin of a fight's burst: the camera zooms out, then play goes on (now or once the
// volley has completed).
void AllCoinsCollected(GamePlayController& play) {
    if (!play.Cam) return;
    tw::OrthoSize(*play.Cam, kCollectedZoom, 0.3f).OnComplete([] {
        GamePlayController* now = GamePlayController::Instance;
        if (!now) return;
        PlayerController* hero = now->PlayerController.get();
        if (hero && hero->Gun && hero->Gun->ShotComplete)
            now->EventColltectedAllCoin();
        else
            now->CollectedAllCoin = true;
    });
}

}  // namespace

void Coin::OnStart(float timedelay) {
    // Thrown again before it arrived: the earlier flight ends here.
    tw::Kill(&gameObject());
    if (sprite) tw::Kill(sprite.get());
    gameObject().SetActive(true);
    Final = false;
    if (Rb) Rb->SetGravityScale(kFallingGravity);
    if (sprite) sprite->color = eng::Color{1, 1, 1, 1};
    transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    float up = float(eng::Random::Range(-500, 500));
    float right = float(eng::Random::Range(-500, 500));
    if (Rb) {
        Rb->AddForce(eng::Vec2{0, 1} * up);
        Rb->AddForce(eng::Vec2{1, 0} * right);
    }
    Delay(timedelay);
}

void Coin::Delay(float timedelay) {
    if (SoundController* sound = Sound(GamePlayController::Instance))
        sound->PlayEffect(sound->CoinDrop);
    float wait = eng::Random::Range(0.5f, timedelay);
    delay = tw::NewSequence(&gameObject()).AppendInterval(wait).AppendCallback([this] {
        FlyToCounter();
    });
}

void Coin::FlyToCounter() {
    if (Rb) {
        Rb->SetGravityScale(0);
        // The move below carries the coin now; what is left of the throw must not push it on.
        Rb->SetVelocity({0, 0});
    }
    float d = eng::Random::Range(0.2f, 0.45f);
    if (sprite) tw::ColorTo(*sprite, eng::Color{1, 1, 1, 0.5f}, d).SetEase(tw::Ease::Linear);
    GamePlayController* play = GamePlayController::Instance;
    eng::Transform* counter = play ? CounterOf(*play) : nullptr;
    // With no counter on screen the coin still takes its flight's time, where it is.
    eng::Vec3 at = counter ? WorldPositionOf(*counter, *play) : transform().position();
    tw::Move(transform(), {at.x, at.y, 0}, d).SetEase(tw::Ease::Linear).OnComplete([this] {
        Arrive();
    });
}

void Coin::Arrive() {
    GamePlayController* play = GamePlayController::Instance;
    if (play) {
        if (SoundController* sound = Sound(play)) sound->PlayCoinEffect(sound->UiClick);
        play->CoinCollected += 1;
        bool home = play->GameState == GameState::Idle;
        if (play->CoinCollected == kBurstSize && !home && play->GameState != GameState::EndGame)
            AllCoinsCollected(*play);
        if (game::DataManager* data = play->DataManager.get()) {
            if (!home)
                data->AddCoin(play->XCoin);
            else if (Final && DailyRewardTotal)
                data->AddCoinRewardOffline(DailyRewardTotal());
        }
    }
    delay.Kill();
    OnPolling();
}

void Coin::OnPolling() {
    if (Rb) Rb->SetGravityScale(0);
    gameObject().SetActive(false);
    tw::Kill(&gameObject());
    if (sprite) tw::Kill(sprite.get());
}

}  // namespace game

void game::RegisterCoin() {
    static const bool once = [] {
        eng::RegisterComponent<Coin>("Coin")
            .Field("Rb", &Coin::Rb)
            .Field("sprite", &Coin::sprite)
            .Field("Final", &Coin::Final);
        return true;
    }();
    (void)once;
}
