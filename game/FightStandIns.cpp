// Weak stand-ins for the parts of the fight whose code has not landed yet (grounds, enemies and the
// HUD's notices), so that the conductor, its tests and the program link. Each does
// nothing. Delete a class's block as soon as its own .cpp exists: the linker takes a library
// member only for a symbol still undefined, so a stand-in left in place can hide the real one.
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/world/EnemyController.h"
#include "game/world/Ground.h"

#define SKYSHOT_STAND_IN __attribute__((weak))

namespace game {

SKYSHOT_STAND_IN void Ground::DeactiveBoxColider(bool) {}
SKYSHOT_STAND_IN void Ground::Despaw() {}
SKYSHOT_STAND_IN void Ground::StopAllTween() {}
SKYSHOT_STAND_IN void GroundController::Onstart() {}
SKYSHOT_STAND_IN void GroundController::Spaw(GroundDirection, GroundType, eng::Vec3) {}
SKYSHOT_STAND_IN void GroundController::SpawGround() {}

SKYSHOT_STAND_IN void EnemyController::AnimationHeadShoot() {}
SKYSHOT_STAND_IN void EnemyController::Attack() {}
SKYSHOT_STAND_IN void EnemyController::LoadData() {}
SKYSHOT_STAND_IN void EnemyController::OnLife() {}
SKYSHOT_STAND_IN void EnemyController::TakeDamage(int) {}

SKYSHOT_STAND_IN void UiNotEnoughtBullet::Onshow() {
    UiBase::Onshow();
}
SKYSHOT_STAND_IN void UiNotEnoughtBullet::Close() {
    UiBase::Close();
}
SKYSHOT_STAND_IN void UiNotification::Onshow() {
    UiBase::Onshow();
}
SKYSHOT_STAND_IN void UiNotification::Close() {
    UiBase::Close();
}

}  // namespace game
