/*
 * Fits a centred frame into a window by trimming only the side that breaks a shape limit:
 * 1920x1080 gives width 608 at x 656. A size that is not positive comes back unchanged.
 */
#include "engine/app/Letterbox.h"

#include <cmath>

namespace eng {

namespace {

constexpr double kWidest = 9.0 / 16.0;
constexpr double kTallest = 9.0 / 21.0;

}  // namespace

FrameRect PortraitFrame(int windowWidth, int windowHeight) {
    FrameRect f{0, 0, windowWidth, windowHeight};
    if (windowWidth <= 0 || windowHeight <= 0) return f;
    double ratio = double(windowWidth) / double(windowHeight);
    if (ratio > kWidest)
        f.w = int(std::lround(windowHeight * kWidest));
    else if (ratio < kTallest)
        f.h = int(std::lround(windowWidth / kTallest));
    f.x = (windowWidth - f.w) / 2;
    f.y = (windowHeight - f.h) / 2;
    return f;
}

}  // namespace eng
