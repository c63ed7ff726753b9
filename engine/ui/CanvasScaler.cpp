/*
 * Derives one scale from the two screen-to-reference ratios; a size that isn't positive gives 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace eng {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    switch (mode) {
        case ScaleMode::Expand:
            return std::min(sx, sy);
        case ScaleMode::Shrink:
            return std::max(sx, sy);
        case ScaleMode::MatchWidthOrHeight: {
            float m = Clamp01(match);
            // Ratios 2 and 0.5 at match 0.5 average to log 0, so factor 1, not 1.25.
            return std::exp2(Lerp(std::log2(sx), std::log2(sy), m));
        }
    }
    return 1;
}

}  // namespace eng
