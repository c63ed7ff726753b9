#pragma once
#include "engine/object/Math.h"

namespace eng {

// Colours in OKLCH, the perceptual space where a straight path between two colours keeps their
// lightness, colourfulness and hue apart: a blend of a sky blue and a dawn peach passes through
// lilac, not grey. L is 0..1, C is the chroma (0 is grey), h the hue in degrees.
struct Oklch {
    float L = 0, C = 0, h = 0, alpha = 1;
};

Oklch ToOklch(Color srgb);
// Back to sRGB, the chroma reduced until the colour fits the sRGB gamut.
Color FromOklch(Oklch c);
// Interpolates in OKLCH, hue along the shorter arc; a grey end takes the other end's hue, so a
// fade to or from white or black does not swing through a rainbow.
Color MixOklch(Color from, Color to, float t);

// Relative luminance of an sRGB colour (0 black .. 1 white), and the contrast ratio of two
// colours (1 .. 21): how readable one is on the other.
float RelativeLuminance(Color srgb);
float ContrastRatio(Color a, Color b);

}  // namespace eng
