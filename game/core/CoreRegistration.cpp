// The hero, the gun and the bullets in the component registry, with the fields their templates
// set.
#include "engine/assets/FieldBinding.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/BulletController.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/core/Register.h"
#include "game/core/SoundController.h"

namespace game {

namespace {

// Binds the same field list for each gun type it is instantiated with, so a field added here
// reaches both GunController and GunPistol. T must have every member named below, inherited or its
// own.
template <class T>
void RegisterGun(const char* type) {
    // The string passed in is the registry key, while the quoted field names are the keys a
    // template sets. Renaming a C++ member needs a new member pointer here, but its quoted name
    // has to stay as the templates spell it.
    eng::RegisterComponent<T>(type)
        .Field("GunName", &T::GunName)
        .Field("gunOff", &T::gunOff)
        .Field("Level", &T::Level)
        .Field("ShootType", &T::ShootType)
        .Field("sp", &T::sp)
        .Field("LocalPos", &T::LocalPos)
        .Field("PositionShootBullet", &T::PositionShootBullet)
        .Field("PostionAnimation", &T::PostionAnimation)
        .Field("tf", &T::tf)
        .Field("Lr", &T::Lr)
        .Field("Damage", &T::Damage)
        .Field("TotalBullet", &T::TotalBullet)
        .Field("ShotSpeed", &T::ShotSpeed)
        .Field("timeRorate", &T::timeRorate);
}

// Works as RegisterGun does, for BulletController and Bullet. BulletPlus is registered apart from
// these because it binds a different field, Light.
template <class T>
void RegisterBullet(const char* type) {
    eng::RegisterComponent<T>(type)
        .Field("Type", &T::Type)
        .Field("Rb", &T::Rb)
        .Field("Trai", &T::Trai);
}

void RegisterInput() {
    // These two are registered by name alone: a template can attach them but has no field to set
    // on them through this registration.
    eng::RegisterComponent<InputFilter>("InputFilter");
    eng::RegisterComponent<TouchArea>("TouchArea");
    eng::RegisterComponent<CameraController>("CameraController")
        .Field("Follow", &CameraController::Follow)
        .Field("target", &CameraController::target);
}

void RegisterSound() {
    using S = SoundController;
    // Binds what the play methods are later given: Coin passes CoinDrop to PlayEffect, for
    // instance, and EnemyController passes Grounding and EnemyDie to PlayAudioEnemy. A sound added
    // to the class also needs its line here before a template can fill it.
    eng::RegisterComponent<S>("SoundController")
        .Field("GameSound", &S::GameSound)
        .Field("GameMusic", &S::GameMusic)
        .Field("Effect", &S::Effect)
        .Field("CoinEffect", &S::CoinEffect)
        .Field("GroundEffect", &S::GroundEffect)
        .Field("Enemy", &S::Enemy)
        .Field("GunPlayer", &S::GunPlayer)
        .Field("HeadShotEnemy", &S::HeadShotEnemy)
        .Field("BossAudio", &S::BossAudio)
        .Field("AudioDie", &S::AudioDie)
        .Field("AudioBullet", &S::AudioBullet)
        .Field("AudioWin", &S::AudioWin)
        .Field("AudioLamp", &S::AudioLamp)
        .Field("AudioSpine", &S::AudioSpine)
        .Field("AudioGunUi", &S::AudioGunUi)
        .Field("MusicBackground", &S::MusicBackground)
        .Field("UiClick", &S::UiClick)
        .Field("GunShoot", &S::GunShoot)
        .Field("Grounding", &S::Grounding)
        .Field("CoinDrop", &S::CoinDrop)
        .Field("GunReload", &S::GunReload)
        .Field("Headshot", &S::Headshot)
        .Field("BossFight", &S::BossFight)
        .Field("EnemyDie", &S::EnemyDie)
        .Field("GroundEffectshot", &S::GroundEffectshot)
        .Field("Hit", &S::Hit)
        .Field("Lamp", &S::Lamp)
        .Field("UpgradeSucsset", &S::UpgradeSucsset)
        .Field("Ding", &S::Ding)
        .Field("Win", &S::Win)
        .Field("MusicGame", &S::MusicGame)
        .Field("CarSource", &S::CarSource)
        .Field("CarEngineSource", &S::CarEngineSource)
        .Field("CarClip", &S::CarClip)
        .Field("CarEngine", &S::CarEngine);
}

}  // namespace

void RegisterHeroComponents() {
    eng::RegisterComponent<PlayerController>("PlayerController")
        .Field("FaceDirection", &PlayerController::FaceDirection)
        .Field("ScaleFoolowScreen", &PlayerController::ScaleFoolowScreen)
        .Field("PosLocalSkin", &PlayerController::PosLocalSkin)
        .Field("PosLocalGun", &PlayerController::PosLocalGun)
        .Field("ScaleLocalGun", &PlayerController::ScaleLocalGun);
    eng::RegisterComponent<PlayerSkin>("PlayerSkin")
        .Field("Skin", &PlayerSkin::Skin)
        .Field("Type", &PlayerSkin::Type);
    // Base and derived types are registered separately, since each registration covers one
    // concrete type under its own name.
    RegisterGun<GunController>("GunController");
    RegisterGun<GunPistol>("GunPistol");
    RegisterBullet<BulletController>("BulletController");
    RegisterBullet<Bullet>("Bullet");
    eng::RegisterComponent<BulletPlus>("BulletPlus").Field("Light", &BulletPlus::Light);
}

// RegisterInput and RegisterSound are local to this translation unit, so this function is how code
// elsewhere reaches them without registering the hero as well.
void RegisterRunControllers() {
    RegisterInput();
    RegisterSound();
}

// Registers the whole core set in one call. RegisterCoin runs its body once however often it is
// called; the registrations written in this file keep no such flag and run again with each call.
void RegisterCoreComponents() {
    RegisterRunControllers();
    RegisterHeroComponents();
    RegisterGroundComponents();
    RegisterCoin();
    RegisterDamageText();
}

}  // namespace game
