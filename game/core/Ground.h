#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/data/Enums.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Car;
class Gear;
class MapGun;

// One floating platform, a copy of a ground template: its art, landing and jump points, movable
// colliders, hazards, and the movement pattern of the enemy standing on it.
class Ground : public eng::Component {
  public:
    GroundType Type = GroundType::None;
    GroundDirection Direction = GroundDirection::None;
    GroundAiType AiType = GroundAiType::None;
    eng::Ref<eng::Transform> PostPlayerCenter;
    eng::Ref<eng::Transform> ParentPost;
    eng::Ref<eng::Transform> JumpCenter;
    eng::Ref<eng::Transform> JumpRight;
    eng::Ref<eng::Transform> JumpLeft;
    std::vector<eng::Ref<eng::Transform>> ListPosAiJump;
    std::vector<eng::Ref<eng::Collider2D>> BoxGroundJump;
    float timeMOve = 1;

  private:
    eng::Vec3 Leftdefault;

  public:
    bool SetUpBegin = false;
    std::vector<eng::Ref<eng::Transform>> ListPosAiMove;
    std::vector<eng::Ref<Car>> ListCar;
    eng::Ref<game::Gear> Gear;
    std::vector<eng::Ref<MapGun>> ListMapGun;
    eng::Ref<eng::SpriteRenderer> SpGroundTree;
    // The island's other plants (bushes), tinted at night with the tree.
    std::vector<eng::Ref<eng::SpriteRenderer>> SpNight;

  private:
    eng::Vec3 ScreenLocaleScale{1, 1, 1};

  public:
    void SetUp();
    void OnStart();
    void DeactiveBoxColider(bool active);
    void StopAllTween();
    void OnPolling();
    void Despaw();
};

// Places the grounds of a run; every ground it spawns is its child.
class GroundController : public eng::Component {
  public:
    eng::Ref<eng::Transform> Posbegin;
    eng::Ref<eng::Transform> PosLeft;
    eng::Ref<eng::Transform> PosRight;

    void Onstart();
    void SpawGround();
    void Spaw(GroundDirection direction, GroundType type, eng::Vec3 pos);
    void Polling();

  private:
    eng::Ref<Ground> ground;
    eng::Ref<eng::GameObject> GroundPrefab;
};

}  // namespace game
