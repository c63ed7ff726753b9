#pragma once
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/platform/TipsToast.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

// The toast: a short text or coin message that slides in from the top for two seconds.
class UiTipsController : public eng::Component, public TipsToast {
  public:
    static inline UiTipsController* Instance = nullptr;

    eng::Ref<eng::RectTransform> rect;
    eng::Ref<eng::GameObject> textTips;
    eng::Ref<eng::Text> textTipsText;
    eng::Ref<eng::GameObject> coinTips;
    eng::Ref<eng::Text> coinTipsText;
    float tipsTime = 0;

    // Where the rectangle rests hidden above the screen's top edge, and shown below it.
    static constexpr float kHiddenY = 130;
    static constexpr float kShownY = -130;
    static constexpr float kLifeSeconds = 2;
    static constexpr float kSlideSeconds = 0.5f;

    void ShowTextTips(const std::string& str) override;
    void ShowCoinTips(const std::string& str);
    std::optional<std::string> ShownTip() const override;

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void Show(const eng::Ref<eng::GameObject>& shown, const eng::Ref<eng::GameObject>& hidden,
              const eng::Ref<eng::Text>& text, const std::string& str);
    void SlideTo(float y);
};

}  // namespace game
