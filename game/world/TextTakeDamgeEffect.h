#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace eng {
class Text;
}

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
    void ShowStatus(const std::string& s);
    // A text shown again while its last animation runs starts over.
    void KillTweens();
};

}  // namespace game
