/*
 * Expands one 64-bit seed into four shared state words and draws integers and floats from them; a
 * draw advances the state, so the order of calls decides the results.
 */
#include "engine/object/Random.h"

namespace eng {

namespace {
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    // From an all-zero state the generator would return zero forever; the set bit rules that out.
    s_[3] = uint32_t(b >> 32) | 1u;
}

uint32_t Random::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    // Scales the draw into the span: for Range(10, 20) a draw of 0x80000000 gives 5, so 15.
    return int(int64_t(a) + int64_t((uint64_t(NextU32()) * span) >> 32));
}

float Random::Range(float a, float b) {
    // Dividing by 2^24 - 1 lets the largest 24-bit draw reach exactly 1.
    float unit = float(NextU32() >> 8) / float((1u << 24) - 1);
    return a + (b - a) * unit;
}

}  // namespace eng
