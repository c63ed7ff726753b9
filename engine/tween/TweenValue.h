#pragma once
#include "engine/object/Math.h"

namespace eng::tween {

// Every animated value travels as up to four floats, so one mechanism serves them all.
struct Value4 {
    float v[4] = {0, 0, 0, 0};
    Value4 operator+(const Value4& o) const {
        return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
    }
    Value4 operator-(const Value4& o) const {
        return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
    }
    Value4 operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }
};

// The types a tween can animate: float, Vec2, Vec3 and Color.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static Value4 Pack(float x) { return {{x, 0, 0, 0}}; }
    static float Unpack(const Value4& p) { return p.v[0]; }
};
template <>
struct ValueTraits<Vec2> {
    static Value4 Pack(Vec2 x) { return {{x.x, x.y, 0, 0}}; }
    static Vec2 Unpack(const Value4& p) { return {p.v[0], p.v[1]}; }
};
template <>
struct ValueTraits<Vec3> {
    static Value4 Pack(Vec3 x) { return {{x.x, x.y, x.z, 0}}; }
    static Vec3 Unpack(const Value4& p) { return {p.v[0], p.v[1], p.v[2]}; }
};
template <>
struct ValueTraits<Color> {
    static Value4 Pack(Color x) { return {{x.r, x.g, x.b, x.a}}; }
    static Color Unpack(const Value4& p) { return {p.v[0], p.v[1], p.v[2], p.v[3]}; }
};

}  // namespace eng::tween
