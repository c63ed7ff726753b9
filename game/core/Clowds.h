#pragma once
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

// One cloud of the battlefield's sky: hidden until the tutorial is done, then drifting sideways
// at one of three sizes while a game runs; a Vertical cloud stays where it was put.
class Clowds : public eng::Component {
  public:
    float Distance = 0;
    float TimeMove = 0;
    bool Vertical = false;
    eng::Ref<eng::SpriteRenderer> Sp;
    eng::Ref<eng::Transform> tf;
    eng::Vec3 PosLocal;

  private:
    bool Setup = false;

  public:
    void OnStart();
    void Pooling();
    void ChangerColor(eng::Color color);

  private:
    eng::Transform& Tf();
    void Remember();
};

}  // namespace game
