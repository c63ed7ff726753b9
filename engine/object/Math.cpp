/*
 * Parses and packs colours, and builds, combines and inverts 2D transforms. A transform takes (x,
 * y) to (a*x + c*y + tx, b*x + d*y + ty), and the matrix functions all depend on that layout.
 */
#include "engine/object/Math.h"

namespace eng {

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(std::string_view hex, Color& out) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = float(hi * 16 + lo) / 255.0f;
    }
    // Written only after every digit has parsed, so a failure leaves out untouched. Six digits
    // leave alpha at 1.
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

Color Color::Hex(std::string_view hex) {
    Color c;
    // The result is ignored: malformed text gives a default Color.
    FromHex(hex, c);
    return c;
}

uint32_t Color::ToRGBA8() const {
    // Rounds to the nearest step: 0.5 gives 127.5, plus 0.5, so 128.
    auto q = [](float v) { return uint32_t(Clamp01(v) * 255.0f + 0.5f); };
    return (q(r) << 24) | (q(g) << 16) | (q(b) << 8) | q(a);
}

Affine2 Affine2::TRS(Vec2 t, float degrees, Vec2 s) {
    float rad = degrees * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scales, then rotates, then moves: with 90 degrees and scale (2, 1), the point (1, 0) lands
    // on (0, 2) plus t.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    // The product applies o first, then this transform.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // A scale of 0 on either axis has no inverse; the default Affine2 is returned instead of
    // dividing by it.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace eng
