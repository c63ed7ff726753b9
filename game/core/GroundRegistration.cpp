// Grounds, their spawner and the enemies in the component registry, with the fields their
// templates and the game scene set.
#include "engine/assets/FieldBinding.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Car.h"
#include "game/core/EnemyController.h"
#include "game/core/Ground.h"
#include "game/core/MapGun.h"
#include "game/core/Register.h"
#include "game/world/Hazards.h"

namespace game {

namespace {

// Binds the four fields the enemy types have in common. The member pointers are taken through T,
// so a type without one of these members fails to compile here.
template <class T>
void RegisterEnemy(const char* type) {
    eng::RegisterComponent<T>(type)
        .Field("Type", &T::Type)
        .Field("BossType", &T::BossType)
        .Field("BossGun", &T::BossGun)
        .Field("box", &T::box);
}

}  // namespace

void RegisterGroundComponents() {
    RegisterEnumNames();  // templates write AiType, Type and BossGun by name
    // The strings are the keys used by the templates, so renaming one breaks the data that uses
    // it, while a member can be renamed freely. Type, Direction and SetUpBegin are not bound
    // because they are run state, filled in by Spaw and SetUp.
    eng::RegisterComponent<Ground>("Ground")
        .Field("AiType", &Ground::AiType)
        .Field("PostPlayerCenter", &Ground::PostPlayerCenter)
        .Field("ParentPost", &Ground::ParentPost)
        .Field("JumpCenter", &Ground::JumpCenter)
        .Field("JumpRight", &Ground::JumpRight)
        .Field("JumpLeft", &Ground::JumpLeft)
        .Field("ListPosAiJump", &Ground::ListPosAiJump)
        .Field("BoxGroundJump", &Ground::BoxGroundJump)
        .Field("timeMOve", &Ground::timeMOve)
        .Field("ListPosAiMove", &Ground::ListPosAiMove)
        .Field("ListCar", &Ground::ListCar)
        .Field("Gear", &Ground::Gear)
        .Field("ListMapGun", &Ground::ListMapGun)
        .Field("SpGroundTree", &Ground::SpGroundTree)
        .Field("SpNight", &Ground::SpNight);
    // A point left unset is tolerated: GroundController then uses a default position.
    eng::RegisterComponent<GroundController>("GroundController")
        .Field("Posbegin", &GroundController::Posbegin)
        .Field("PosLeft", &GroundController::PosLeft)
        .Field("PosRight", &GroundController::PosRight);
    // Each class gets its own registered name, so data picks the class by that name.
    RegisterEnemy<EnemyController>("EnemyController");
    RegisterEnemy<Enemy>("Enemy");
    RegisterEnemy<Boss>("Boss");
    eng::RegisterComponent<EnemyGun>("EnemyGun");
    RegisterHazardComponents();
}

}  // namespace game
