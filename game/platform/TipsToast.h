#pragma once
#include <optional>
#include <string>

namespace game {

// The toast the platform's facades show their messages in ("暂无广告" when no ad is ready). The
// screens' tips controller is the one in a scene and sets Instance while it lives; without one
// the messages are dropped.
class TipsToast {
  public:
    static inline TipsToast* Instance = nullptr;

    virtual void ShowTextTips(const std::string& str) = 0;
    // The text of the toast now on screen, if one is.
    virtual std::optional<std::string> ShownTip() const = 0;

  protected:
    ~TipsToast() = default;
};

}  // namespace game
