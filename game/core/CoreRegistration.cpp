// The hero, the gun and the bullets in the component registry, with the fields their templates
// set.
#include "engine/assets/FieldBinding.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/BulletController.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "game/core/Register.h"

namespace game {

namespace {

template <class T>
void RegisterGun(const char* type) {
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

template <class T>
void RegisterBullet(const char* type) {
    eng::RegisterComponent<T>(type)
        .Field("Type", &T::Type)
        .Field("Rb", &T::Rb)
        .Field("Trai", &T::Trai);
}

}  // namespace

void RegisterCoreComponents() {
    eng::RegisterComponent<PlayerController>("PlayerController")
        .Field("FaceDirection", &PlayerController::FaceDirection)
        .Field("ScaleFoolowScreen", &PlayerController::ScaleFoolowScreen)
        .Field("PosLocalSkin", &PlayerController::PosLocalSkin)
        .Field("PosLocalGun", &PlayerController::PosLocalGun)
        .Field("ScaleLocalGun", &PlayerController::ScaleLocalGun);
    eng::RegisterComponent<PlayerSkin>("PlayerSkin")
        .Field("Skin", &PlayerSkin::Skin)
        .Field("Type", &PlayerSkin::Type);
    RegisterGun<GunController>("GunController");
    RegisterGun<GunPistol>("GunPistol");
    RegisterBullet<BulletController>("BulletController");
    RegisterBullet<Bullet>("Bullet");
    eng::RegisterComponent<BulletPlus>("BulletPlus").Field("Light", &BulletPlus::Light);
}

}  // namespace game
