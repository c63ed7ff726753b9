// The ground hazards and the sky in the component registry, with the fields their ground
// templates and the game scene set.
#include "engine/assets/FieldBinding.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Car.h"
#include "game/core/Clowds.h"
#include "game/core/MapGun.h"
#include "game/core/Register.h"
#include "game/world/Hazards.h"
#include "game/world/WorldRegistration.h"

namespace game {

void RegisterHazardComponents() {
    // Time pickups ride on grounds, so a program that places grounds knows them too.
    RegisterHeroComponents();
    eng::RegisterComponent<MapGun>("MapGun")
        .Field("PositionShootBullet", &MapGun::PositionShootBullet)
        .Field("Rotate", &MapGun::Rotate)
        .Field("VericalMove", &MapGun::VericalMove)
        .Field("HorizontalMove", &MapGun::HorizontalMove);
    eng::RegisterComponent<Car>("Car")
        .Field("Listwheel", &Car::Listwheel)
        .Field("Speed", &Car::Speed)
        .Field("Left", &Car::Left);
    eng::RegisterComponent<Gear>("Gear")
        .Field("BodyGear", &Gear::BodyGear)
        .Field("BodyGearRadian", &Gear::BodyGearRadian)
        .Field("BodyGearRadian_1", &Gear::BodyGearRadian_1)
        .Field("GearMove", &Gear::GearMove)
        .Field("Move1", &Gear::Move1)
        .Field("Move2", &Gear::Move2);
    eng::RegisterComponent<Clowds>("Clowds")
        .Field("Distance", &Clowds::Distance)
        .Field("TimeMove", &Clowds::TimeMove)
        .Field("Vertical", &Clowds::Vertical)
        .Field("Sp", &Clowds::Sp)
        .Field("tf", &Clowds::tf);
    RegisterSceneryComponents();
}

}  // namespace game
