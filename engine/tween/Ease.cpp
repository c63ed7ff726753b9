/*
 * Turns linear progress into eased progress and converts eases to and from their names. Evaluate
 * pins both ends, handles a few curves by their own formulas, and builds the others from a single
 * In curve per family by mirroring it. That arithmetic and the name table both rest on the order
 * of the Ease enumerators, so a new ease has to keep the groups of three.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/object/Math.h"

namespace eng::tween {

namespace {

// Indexed by the enumerator's value, so the order must match Ease exactly.
constexpr std::string_view kNames[kEaseCount] = {
    "Linear",    "InQuad",    "OutQuad",     "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",  "InOutQuart",  "InQuint",   "OutQuint",  "InOutQuint", "InSine",
    "OutSine",   "InOutSine", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",    "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce", "InOutBounce",
};

constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each shifted to its own centre; the last gives 0.015625 +
// 0.984375 = 1 at t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" half of a family; out and in-out are derived from it.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InExpo:
            // The power alone gives about 0.001 at t = 0, so the start is pinned to 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::InCirc:
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::InElastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        default:
            return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // These two are not the mirror of their "in" halves in Penner's set.
    if (ease == Ease::InOutBack) {
        constexpr float c = kBack * 1.525f;
        float u = 2 * t;
        if (t < 0.5f) return u * u * ((c + 1) * u - c) / 2;
        u -= 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    if (ease == Ease::InOutElastic) {
        constexpr float c = 2 * kPi / 4.5f;
        float s = std::sin((20 * t - 11.125f) * c);
        if (t < 0.5f) return -std::pow(2.0f, 20 * t - 10) * s / 2;
        return std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    }
    // Families come in threes: In, Out, InOut.
    int offset = (int(ease) - 1) % 3;
    // InOutCubic is 6: its offset is (6 - 1) % 3 = 2, so the family is 6 - 2 = 4, InCubic.
    Ease family = Ease(int(ease) - offset);
    switch (offset) {
        case 0:
            return In(family, t);
        case 1:
            return 1 - In(family, 1 - t);
        default:
            // Each half runs the In curve at double speed and half height: InOutQuad gives 0.125
            // at t = 0.25 and 0.875 at t = 0.75.
            return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
    }
}

std::string_view EaseName(Ease ease) {
    int i = int(ease);
    // A value outside the table reads as Linear instead of indexing past the end.
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view("Linear");
}

bool ParseEase(std::string_view name, Ease& out) {
    for (int i = 0; i < kEaseCount; ++i) {
        std::string_view n = kNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        // The casts matter: tolower is undefined for negative char values other than EOF.
        for (size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower((unsigned char)n[k]) == std::tolower((unsigned char)name[k]);
        if (same) {
            out = Ease(i);
            return true;
        }
    }
    return false;
}

}  // namespace eng::tween
