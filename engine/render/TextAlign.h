#pragma once

namespace eng {

// The nine places a text can sit in its rectangle, for world texts and UI texts alike.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace eng
