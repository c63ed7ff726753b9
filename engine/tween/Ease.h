#pragma once
#include <string_view>

namespace eng::tween {

// Linear and the standard Penner curves. Every curve maps 0 to 0 and 1 to 1 exactly, so a tween
// lands on its end value; Back and Elastic overshoot in between.
enum class Ease : unsigned char {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
inline constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

// What a tween uses when nobody names an ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// "OutQuad", "InOutBounce", ... (the enumerator's name).
std::string_view EaseName(Ease ease);
// Reads an ease by name, ignoring case; false (out untouched) for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace eng::tween
