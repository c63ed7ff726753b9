#pragma once
#include <string_view>

namespace eng {

// Haptic feedback. Kinds are the game's own names ("Selection", "HeavyImpact", ...): the engine
// passes them through to the device.
class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void Pulse(std::string_view kind) = 0;
};

// The desktop cannot vibrate: each pulse is a log line "Shock(KIND)".
class LoggingHaptics : public Haptics {
  public:
    void Pulse(std::string_view kind) override;
};

}  // namespace eng
