#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace game {

// A text that pops up where damage was dealt, grows, lingers and vanishes.
class TextTakeDamgeEffect : public eng::Component {
  public:
    eng::Ref<eng::Text> TextEffect;
    eng::Color TextColor;

    void OnStart(eng::Vec3 pos, int damge);
    void MissEffect(eng::Vec3 pos, const std::string& s);
    void AddHpEffect(const std::string& s);
    void OnPooling();

  private:
    void Finish();
    void PlaceAt(eng::Vec3 pos);
    float KeptOnScreen(float x, eng::Transform& parent) const;
    void ShowStatus(const std::string& s);
    // A text shown again while its last animation runs starts over.
    void KillTweens();

    static constexpr float kRise = 0.5f;  // world units the number rises as it fades
    float rise_ = kRise;                  // the same in its parent's units
};

}  // namespace game
