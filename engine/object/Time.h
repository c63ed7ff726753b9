#pragma once
#include <cstdint>

namespace eng {

// The frame clock. One per process, reset when an Application starts.
struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline int64_t frameCount = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        time = unscaledTime = 0;
        frameCount = 0;
    }
    // Advances the clock by one frame of `unscaled` seconds.
    static void Advance(float unscaled) {
        unscaledDeltaTime = unscaled;
        deltaTime = unscaled * timeScale;
        unscaledTime += unscaled;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace eng
