#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
}  // namespace eng

namespace game {

// Scenery that only decorates. The battlefield's drifting clouds read the run and live on the
// core floor (game/core/Clowds.h); these need nothing of it.

// One of the HUD's cloud bands: three panels, each as wide as the screen, scrolling left and
// wrapping, so the band never ends. It runs while the HUD's canvas is shown.
class CloudLoop : public eng::Component {
  public:
    eng::Ref<eng::RectTransform> Tf1, Tf2, Tf3;
    eng::Ref<eng::Image> Clowd1, Clowd2, Clowd3;
    float TimeMove = 10;
    bool behine = false;

    void OnStart();
    void ChangerAlpha(float alpha);

  private:
    int cycles_ = 0;
    float from_[3] = {};  // the panels' X when the running cycle began
    void Cycle();
    eng::RectTransform* Panel(int i) const;
    bool HudShown() const;
};

// The sky's motions below outlive a run's start, which kills every tween: each one watches its
// own tween and takes up its motion again from where it stands.

// A meteor crossing the sky to one of its targets, again and again.
class Bolide : public eng::Component {
  private:
    eng::Ref<eng::Transform> tf;
    float timeMove = 5;
    eng::Vec3 PosBegin;

  public:
    std::vector<eng::Ref<eng::Transform>> PosMove;

    void Start() override;
    void Update(float dt) override;

  private:
    void Fly();
    eng::tween::Tween flight_;
};

// The sun or the moon, one of them picked at random, travelling once along a path each time the
// sky is shown.
class SkyController : public eng::Component {
  public:
    eng::Ref<eng::Transform> Sun, Moon;
    std::vector<eng::Ref<eng::Transform>> ListPosMove;

  private:
    int MoveCount = 0;
    float timeMove = 0.1f;

  public:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnStart();

  private:
    void Leg(eng::Transform& body);
    eng::Transform* body_ = nullptr;
    eng::tween::Tween leg_;
};

// A balloon bobbing up and down while it is shown.
class AirBallonEffect : public eng::Component {
  public:
    float Distance = 50;
    float TimeMove = 5;
    bool Stop = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnPooling();

  private:
    void Bob(float by);
    void Leg(float to);
    float to_ = 0, next_ = 0;  // the running leg's end height, the next leg's change
    eng::tween::Tween bob_;
};

// A fan turning a random number of whole turns at a time, its shadow with it.
class Fan : public eng::Component {
  public:
    eng::Ref<eng::Transform> FanShdow;
    bool Stop = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnPooling();

  private:
    void Turn();
    eng::tween::Tween turn_;
};

// A placeholder for water: nothing spawns it; despawning gives back what it holds.
class Water : public eng::Component {
  public:
    eng::Ref<eng::Transform> PostSpaw;
    eng::Vec3 Scale{1, 1, 1};
    bool Ui = false;
    bool Wating = false;
    eng::Ref<eng::GameObject> waterSpaw;

    void SpawWater();
    void DespawWater();
};

}  // namespace game
