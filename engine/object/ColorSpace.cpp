/*
 * Converts colours between sRGB and OKLCH, blends them there and measures their contrast. Both
 * directions pass through linear light and Oklab, whose a and b become chroma and hue in polar
 * form. MixOklch is a blend between the two conversions, so its result gets the same gamut fitting
 * as any FromOklch call. Alpha is never converted.
 */
#include "engine/object/ColorSpace.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kDegrees = 57.29577951308232f;
// Below this chroma the hue says little, as tiny changes in a and b swing it, so MixOklch ignores
// it.
constexpr float kGreyChroma = 0.02f;

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToGamma(float c) {
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

struct Linear {
    float r, g, b;
    bool InGamut() const {
        // The slack keeps rounding errors from sending colours on the gamut's edge through the
        // chroma search; FromOklch clamps what it lets through.
        constexpr float e = 1e-4f;
        return r >= -e && r <= 1 + e && g >= -e && g <= 1 + e && b >= -e && b <= 1 + e;
    }
};

Linear OklabToLinear(float L, float a, float b) {
    float l = L + 0.3963377774f * a + 0.2158037573f * b;
    float m = L - 0.1055613458f * a - 0.0638541728f * b;
    float s = L - 0.0894841775f * a - 1.2914855480f * b;
    l = l * l * l;
    m = m * m * m;
    s = s * s * s;
    return {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
            -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
            -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s};
}

Linear OklchToLinear(float L, float C, float h) {
    return OklabToLinear(L, C * std::cos(h / kDegrees), C * std::sin(h / kDegrees));
}

}  // namespace

Oklch ToOklch(Color c) {
    float r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    float L = 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s;
    float A = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
    float B = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
    float h = std::atan2(B, A) * kDegrees;
    // atan2 gives -180..180, so -30 becomes 330.
    if (h < 0) h += 360;
    return {L, std::sqrt(A * A + B * B), h, c.a};
}

Color FromOklch(Oklch c) {
    float L = std::clamp(c.L, 0.0f, 1.0f);
    float C = std::max(0.0f, c.C);
    Linear lin = OklchToLinear(L, C, c.h);
    if (!lin.InGamut()) {  // halve the chroma's step until the colour fits
        // Binary search with lightness and hue held: lo fits and hi does not. It can start at 0
        // because a grey with L in 0..1 is in gamut. Twenty halvings narrow the gap about a
        // million times.
        float lo = 0, hi = C;
        for (int i = 0; i < 20; ++i) {
            float mid = (lo + hi) / 2;
            (OklchToLinear(L, mid, c.h).InGamut() ? lo : hi) = mid;
        }
        // Uses lo, since the last mid may have been out of gamut.
        lin = OklchToLinear(L, lo, c.h);
    }
    auto channel = [](float v) {
        return std::clamp(ToGamma(std::clamp(v, 0.0f, 1.0f)), 0.0f, 1.0f);
    };
    return {channel(lin.r), channel(lin.g), channel(lin.b), c.alpha};
}

Color MixOklch(Color from, Color to, float t) {
    Oklch a = ToOklch(from), b = ToOklch(to);
    // When both ends are grey, a takes b's hue and the next line changes nothing, so dh is 0.
    if (a.C < kGreyChroma) a.h = b.h;
    if (b.C < kGreyChroma) b.h = a.h;
    float dh = b.h - a.h;
    // From 350 to 10 dh is -340, which becomes 20; halfway is then 360, the same angle as 0.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    return FromOklch({a.L + (b.L - a.L) * t, a.C + (b.C - a.C) * t, a.h + dh * t,
                      a.alpha + (b.alpha - a.alpha) * t});
}

float RelativeLuminance(Color c) {
    return 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b);
}

float ContrastRatio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, in either
    // order.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace eng
