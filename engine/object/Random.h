#pragma once
#include <cstdint>

namespace eng {

// The one seeded generator of the process (xoshiro128**), so a seed replays a run exactly.
class Random {
  public:
    static void Seed(uint64_t seed);
    static uint32_t NextU32();
    // a inclusive, b exclusive; a when b <= a.
    static int Range(int a, int b);
    // Both ends inclusive.
    static float Range(float a, float b);
    static float Value() { return Range(0.0f, 1.0f); }

  private:
    static inline uint32_t s_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};
};

}  // namespace eng
