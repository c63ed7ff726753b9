#include "engine/render/PixelBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/render/PixelTexture.h"
#include "engine/render/TriangleSpans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// x / 255 for two products of bytes held in the 16-bit halves of x (each at most 255 * 255),
// exact for every such product.
inline uint32_t Div255Pair(uint32_t x) {
    return ((x + 0x10001u + ((x >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
}

// The destination's share of a blend, (255 - a) d / 255 per channel, alpha included.
inline uint32_t Faded(uint32_t d, uint32_t inv) {
    return Div255Pair((d >> 8 & 0xFF00FFu) * inv) << 8 | Div255Pair((d & 0xFF00FFu) * inv);
}

// SDL's blend of a straight-alpha colour (rgb in the low three bytes) over a pixel: the colour
// premultiplied, then d = s + (255 - a) d / 255 per channel, alpha included, each product
// truncated.
inline uint32_t Over(uint32_t d, uint32_t rgb, uint32_t a) {
    uint32_t rb = Div255Pair((rgb & 0xFF00FFu) * a), g = Div255Pair((rgb >> 8 & 0xFFu) * a);
    return (a << 24 | g << 8 | rb) + Faded(d, 255 - a);
}

// The blend SDL's plain blit of one ARGB surface onto another uses (no modulation, no scaling):
// the difference scaled by alpha / 256, two channels at once.
inline uint32_t OverFast(uint32_t d, uint32_t s) {
    uint32_t alpha = s >> 24;
    uint32_t s1 = s & 0xFF00FF, d1 = d & 0xFF00FF;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xFF00FF;
    uint32_t s2 = s & 0xFF00, d2 = d & 0xFF00;
    d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xFF00;
    uint32_t da = alpha + ((d >> 24) * (alpha ^ 0xFF) >> 8);
    return d1 | d2 | da << 24;
}

// How texels are laid on the target: as they are, or modulated by a colour first.
struct Modulation {
    uint32_t r, g, b, a;
    bool plain;
    explicit Modulation(SDL_Color c)
        : r(c.r),
          g(c.g),
          b(c.b),
          a(c.a),
          plain(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {}
};

// One texel onto one pixel. Plain: unmodulated; Fast: the plain blit's rounding.
template <bool Plain, bool Fast>
inline void Put(const Modulation& m, uint32_t& d, uint32_t t) {
    uint32_t ta = t >> 24;
    if constexpr (Plain) {
        if (ta == 255)
            d = t;
        else if (ta != 0)
            d = Fast ? OverFast(d, t) : Over(d, t, ta);
        return;
    } else {
        ta = ta * m.a / 255;
        if (ta == 0) return;
        uint32_t rgb = ((t >> 16 & 0xFF) * m.r / 255) << 16 | ((t >> 8 & 0xFF) * m.g / 255) << 8 |
                       (t & 0xFF) * m.b / 255;
        d = ta == 255 ? 0xFF000000u | rgb : Over(d, rgb, ta);
    }
}

#if defined(__SSE2__)
// The same blend four pixels at a time, in 16-bit lanes: exact, so it gives what Put gives.
struct Blend4 {
    __m128i mod, zero = _mm_setzero_si128();
    bool plain;
    explicit Blend4(const Modulation& m)
        : mod(_mm_set_epi16(short(m.a), short(m.r), short(m.g), short(m.b), short(m.a), short(m.r),
                            short(m.g), short(m.b))),
          plain(m.plain) {}

    // x / 255 in each 16-bit lane, exact for every x: 0x8081 / 2^23 is 1/255 close enough.
    static __m128i Div255(__m128i x) {
        return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
    }
    // Two pixels, one per half.
    __m128i Two(__m128i s, __m128i d) const {
        if (!plain) s = Div255(_mm_mullo_epi16(s, mod));
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        // The colour premultiplied by its alpha, the alpha itself kept.
        const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        __m128i k = _mm_or_si128(_mm_andnot_si128(alphaLane, a),
                                 _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
        __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
        return _mm_add_epi16(Div255(_mm_mullo_epi16(s, k)), Div255(_mm_mullo_epi16(d, inv)));
    }
    // Four texels over out[0..3]; wholly clear ones leave the pixels be, wholly opaque plain
    // ones are written as they are.
    void Put(uint32_t* out, __m128i s) const {
        __m128i alpha = _mm_srli_epi32(s, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), s);
            return;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        __m128i lo = Two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = Two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
    }
};

// Four premultiplied texels (PixelTexture::Premultiplied) over out[0..3]: wholly clear ones
// leave the pixels be, wholly opaque ones replace them, others add to the pixels' faded share.
inline void OverPremultiplied4(uint32_t* out, __m128i p) {
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_srli_epi32(p, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), p);
        return;
    }
    // 255 - alpha in every 16-bit lane of its pixel.
    __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), alpha);
    inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    __m128i lo =
        Blend4::Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inv, inv)));
    __m128i hi =
        Blend4::Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inv, inv)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(_mm_packus_epi16(lo, hi), p));
}
#endif

// One premultiplied texel over one pixel: what Put gives for the texel it was made from.
inline void OverPremultiplied(uint32_t& d, uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255)
        d = p;
    else if (a != 0)
        d = p + Faded(d, 255 - a);
}

// A row of an indexed texture read as ARGB texels.
struct IndexedRow {
    const uint8_t* index;
    const uint32_t* palette;
    uint32_t operator[](ptrdiff_t i) const { return palette[index[i]]; }
    IndexedRow operator+(ptrdiff_t i) const { return {index + i, palette}; }
};

inline void CopySpan(const uint32_t* in, int i0, int i1, uint32_t* out) {
    std::copy(in + i0, in + i1, out + i0);
}
inline void CopySpan(IndexedRow in, int i0, int i1, uint32_t* out) {
    int i = i0;
#if defined(__SSE2__)
    // Four looked up, one wide store: the stores, not the lookups, bound this loop.
    for (; i + 4 <= i1; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_set_epi32(int(in[i + 3]), int(in[i + 2]), int(in[i + 1]), int(in[i])));
#endif
    for (; i < i1; ++i)
        out[i] = in[i];
}

#if defined(__SSE2__)
inline __m128i Load4(const uint32_t* in) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
}
inline __m128i Load4(IndexedRow in) {
    return _mm_set_epi32(int(in[3]), int(in[2]), int(in[1]), int(in[0]));
}
#endif

// The texel a row copy takes for target step i at source position `at` (16.16 fixed point).
template <class Row>
struct RowTexels {
    Row in, last;
    bool straight, mirrored;
    uint32_t operator()(int i, int64_t at) const {
        if (straight) return in[i];
        return mirrored ? last[-(at >> 16)] : in[at >> 16];
    }
#if defined(__SSE2__)
    // Steps i..i+3 from source position `at`, in one register.
    __m128i Four(int i, int64_t at, int64_t inc) const {
        return _mm_set_epi32(int((*this)(i + 3, at + 3 * inc)), int((*this)(i + 2, at + 2 * inc)),
                             int((*this)(i + 1, at + inc)), int((*this)(i, at)));
    }
#endif
};

// Steps i0..i1 of a row: texel (pos >> 16) for pos = inc / 2 + i inc, mirrored on request.
template <bool Plain, bool Fast, class Row>
void CopyRow(const Modulation& m, uint32_t* out, Row in, int i0, int i1, int64_t inc, bool unscaled,
             bool mirrored, int width) {
    int64_t pos = inc / 2 + int64_t(i0) * inc;
    const RowTexels<Row> texel{in, in + (width - 1), unscaled && !mirrored, mirrored};
    int i = i0;
#if defined(__SSE2__)
    // The plain blit's own rounding is kept for its single pixels only: four at a time the
    // blend is exact, within a level of it.
    const Blend4 four(m);
    if (unscaled && !mirrored) {
        for (; i + 4 <= i1; i += 4)
            four.Put(out + i, Load4(in + i));
    } else {
        for (; i + 4 <= i1; i += 4, pos += 4 * inc)
            four.Put(out + i, texel.Four(i, pos, inc));
    }
#endif
    for (; i < i1; ++i, pos += inc)
        Put<Plain, Fast>(m, out[i], texel(i, pos));
}

// Steps i0..i1 of a row of an indexed texture through its premultiplied palette `in`. Fast: a
// plain unscaled copy, whose single pixels blend the texels of `raw` with the plain blit's
// rounding (four at a time every blend is exact).
template <bool Fast>
void PremultipliedRow(const Modulation& m, uint32_t* out, IndexedRow in, IndexedRow raw, int i0,
                      int i1, int64_t inc, bool unscaled, bool mirrored, int width) {
    int64_t pos = inc / 2 + int64_t(i0) * inc;
    const RowTexels<IndexedRow> texel{in, in + (width - 1), unscaled && !mirrored, mirrored};
    int i = i0;
#if defined(__SSE2__)
    if (unscaled && !mirrored) {
        // Four texels of an index that adds nothing (the clear one: PixelTexture gives it
        // index 0) are skipped on one compare of their bytes: the gaps between a text's
        // glyphs, a sprite's holes.
        const bool zeroAddsNothing = in.palette[0] == 0;
        for (; i + 4 <= i1; i += 4) {
            uint32_t indices;
            std::memcpy(&indices, in.index + i, 4);
            if (zeroAddsNothing && indices == 0) continue;
            OverPremultiplied4(out + i, Load4(in + i));
        }
    } else {
        for (; i + 4 <= i1; i += 4, pos += 4 * inc)
            OverPremultiplied4(out + i, texel.Four(i, pos, inc));
    }
#endif
    if constexpr (Fast) {
        const RowTexels<IndexedRow> plain{raw, raw + (width - 1), unscaled && !mirrored, mirrored};
        for (; i < i1; ++i, pos += inc)
            Put<true, true>(m, out[i], plain(i, pos));
    } else {
        for (; i < i1; ++i, pos += inc)
            OverPremultiplied(out[i], texel(i, pos));
    }
}

// Steps i0..i1 of a row of opaque texels: written as they are.
template <class Row>
void SolidRow(uint32_t* out, Row in, int i0, int i1, int64_t inc, bool unscaled, bool mirrored,
              int width) {
    if (unscaled && !mirrored) return CopySpan(in, i0, i1, out);
    int64_t pos = inc / 2 + int64_t(i0) * inc;
    const auto last = in + (width - 1);
    for (int i = i0; i < i1; ++i, pos += inc)
        out[i] = mirrored ? last[-(pos >> 16)] : in[pos >> 16];
}

// Steps i0..i1 of a row of opaque texels tinted by an opaque colour: each texel's channels
// scaled by the tint's, written over the pixels as they are.
template <class Row>
void TintRow(const Modulation& m, uint32_t* out, Row in, int i0, int i1, int64_t inc, bool unscaled,
             bool mirrored, int width) {
    int64_t pos = inc / 2 + int64_t(i0) * inc;
    const RowTexels<Row> texel{in, in + (width - 1), unscaled && !mirrored, mirrored};
    int i = i0;
#if defined(__SSE2__)
    const Blend4 four(m);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= i1; i += 4, pos += 4 * inc) {
        __m128i s = texel.Four(i, pos, inc);
        __m128i lo = Blend4::Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), four.mod));
        __m128i hi = Blend4::Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), four.mod));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < i1; ++i, pos += inc) {
        uint32_t t = texel(i, pos);
        out[i] = 0xFF000000u | ((t >> 16 & 0xFF) * m.r / 255) << 16 |
                 ((t >> 8 & 0xFF) * m.g / 255) << 8 | (t & 0xFF) * m.b / 255;
    }
}

// The first of the steps i >= 0 whose texel (i * inc + inc / 2) >> 16 reaches k.
inline int FirstStep(int k, int64_t inc) {
    // Unscaled, step i takes texel i: no division (two a row cost a narrow sprite dearly).
    if (inc == int64_t(1) << 16) return std::max(k, 0);
    int64_t need = (int64_t(k) << 16) - inc / 2;
    if (need <= 0) return 0;
    return int((need + inc - 1) / inc);
}

PixelClip Intersect(const PixelClip& clip, int x0, int y0, int x1, int y1) {
    return {std::max(clip.x0, x0), std::max(clip.y0, y0), std::min(clip.x1, x1),
            std::min(clip.y1, y1)};
}

// Keeps the source inside the texture, as SDL clips a copy's source rectangle.
bool Within(const PixelTexture& texture, SDL_Rect& src) {
    int x1 = std::min(src.x + src.w, texture.width()),
        y1 = std::min(src.y + src.h, texture.height());
    src.x = std::max(src.x, 0), src.y = std::max(src.y, 0);
    src.w = x1 - src.x, src.h = y1 - src.y;
    return src.w > 0 && src.h > 0;
}

}  // namespace

void BlitFill(const PixelTarget& target, const PixelClip& clip, SDL_Rect rect, SDL_Color c) {
    PixelClip r = Intersect(clip, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    if (r.empty() || c.a == 0) return;
    if (c.a == 255)
        return FillSolid(target, r, 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    // The colour's premultiplied share once; each pixel adds its own faded one.
    const uint32_t a = c.a, inv = 255 - a;
    const uint32_t src = Over(0, uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b, a);
    for (int y = r.y0; y < r.y1; ++y) {
        uint32_t* row = target.row(y);
        int x = r.x0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(short(inv));
        const __m128i add = _mm_set1_epi32(int(src));
        for (; x + 4 <= r.x1; x += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i lo = Blend4::Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k));
            __m128i hi = Blend4::Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                             _mm_add_epi32(_mm_packus_epi16(lo, hi), add));
        }
#endif
        for (; x < r.x1; ++x)
            row[x] = src + Faded(row[x], inv);
    }
}

void FillSolid(const PixelTarget& target, const PixelClip& r, uint32_t argb) {
    if (r.empty()) return;
    // One row filled, the others copied from it: the copy is the library's widest store.
    uint32_t* first = target.row(r.y0) + r.x0;
    std::fill(first, first + (r.x1 - r.x0), argb);
    for (int y = r.y0 + 1; y < r.y1; ++y)
        std::memcpy(target.row(y) + r.x0, first, size_t(r.x1 - r.x0) * 4);
}

namespace {

// `lut` is an indexed texture's premultiplied palette for this copy's tint, null for ARGB.
template <class RowOf>
void CopyRows(const PixelTarget& target, const PixelClip& r, const PixelTexture& texture,
              SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip, const Modulation& m, RowOf rowOf,
              const uint32_t* lut) {
    const int64_t incx = (int64_t(src.w) << 16) / dst.w, incy = (int64_t(src.h) << 16) / dst.h;
    const bool unscaled = src.w == dst.w && src.h == dst.h;
    const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    const bool fast = unscaled && m.plain;
    for (int y = r.y0; y < r.y1; ++y) {
        int sy = int((incy / 2 + int64_t(y - dst.y) * incy) >> 16);
        sy = src.y + (flipY ? src.h - 1 - sy : sy);
        // Only the steps that land on the row's visible texels.
        int lo = texture.spanBegin(sy) - src.x, hi = texture.spanEnd(sy) - src.x;
        if (flipX) std::swap(lo, hi), lo = src.w - lo, hi = src.w - hi;
        lo = std::max(lo, 0), hi = std::min(hi, src.w);
        if (lo >= hi) continue;
        int i0 = std::max(FirstStep(lo, incx), r.x0 - dst.x);
        int i1 = std::min(FirstStep(hi, incx), r.x1 - dst.x);
        if (i0 >= i1) continue;
        const auto in = rowOf(sy) + src.x;
        uint32_t* out = target.row(y) + dst.x;
        if constexpr (std::is_same_v<decltype(in), const IndexedRow>) {
            // Through the palette as tinted and premultiplied: an opaque tint keeps a solid
            // row opaque, written as it is; any other row needs only the blend's last step.
            const IndexedRow pre{in.index, lut};
            if (m.a == 255 && texture.solid(sy))
                SolidRow(out, pre, i0, i1, incx, unscaled, flipX, src.w);
            else if (fast)
                PremultipliedRow<true>(m, out, pre, in, i0, i1, incx, unscaled, flipX, src.w);
            else
                PremultipliedRow<false>(m, out, pre, in, i0, i1, incx, unscaled, flipX, src.w);
            continue;
        }
        if (m.plain && texture.solid(sy)) {
            SolidRow(out, in, i0, i1, incx, unscaled, flipX, src.w);
            continue;
        }
        if (!m.plain && m.a == 255 && texture.solid(sy)) {
            // Opaque texels tinted by an opaque colour replace the pixels: nothing to blend.
            TintRow(m, out, in, i0, i1, incx, unscaled, flipX, src.w);
            continue;
        }
        if (!m.plain)
            CopyRow<false, false>(m, out, in, i0, i1, incx, unscaled, flipX, src.w);
        else if (fast)
            CopyRow<true, true>(m, out, in, i0, i1, incx, unscaled, flipX, src.w);
        else
            CopyRow<true, false>(m, out, in, i0, i1, incx, unscaled, flipX, src.w);
    }
}

}  // namespace

void BlitCopy(const PixelTarget& target, const PixelClip& clip, const PixelTexture& texture,
              SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip, SDL_Color mod) {
    if (dst.w <= 0 || dst.h <= 0 || !Within(texture, src)) return;
    PixelClip r = Intersect(clip, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    if (r.empty()) return;
    const Modulation m(mod);
    if (texture.indexed()) {
        CopyRows(
            target, r, texture, src, dst, flip, m,
            [&](int y) {
                return IndexedRow{texture.indexRow(y), texture.palette()};
            },
            texture.Premultiplied(mod));
    } else {
        CopyRows(
            target, r, texture, src, dst, flip, m, [&](int y) { return texture.row(y); }, nullptr);
    }
}

namespace {

// One target row of a turned copy: the texel coordinates (16.16) of its step i0 and their
// steps, with the texture's branches (indexed, modulated) taken once per row, not per pixel.
struct TurnedRow {
    int64_t u, v, du, dv, uMax, vMax;
    SDL_Rect src;
    bool flipX, flipY;

    // The same row from its step k on.
    TurnedRow From(int k) const {
        TurnedRow r = *this;
        r.u += du * k, r.v += dv * k;
        return r;
    }

#if defined(__SSE2__)
    // Steps i0.. of an indexed texture through its premultiplied palette, four at a time with
    // the coordinates in 32-bit lanes; answers the first step not drawn (i0 when the row's
    // coordinates or the texture's size do not fit the lanes). Texels outside the rectangle
    // count as clear, as in Walk.
    int Indexed4(const PixelTexture& texture, const uint32_t* lut, uint32_t* out, int i0,
                 int i1) const {
        const int64_t n = i1 - i0, limit = int64_t(1) << 30;
        auto fits = [&](int64_t a, int64_t b) {
            return std::min(a, b) > -limit && std::max(a, b) < limit;
        };
        if (n < 4 || !fits(u, u + n * du) || !fits(v, v + n * dv) || texture.width() >= 32768 ||
            texture.height() >= 32768)
            return i0;
        __m128i pu = _mm_set_epi32(int(u + 3 * du), int(u + 2 * du), int(u + du), int(u));
        __m128i pv = _mm_set_epi32(int(v + 3 * dv), int(v + 2 * dv), int(v + dv), int(v));
        const __m128i stepU = _mm_set1_epi32(int(4 * du)), stepV = _mm_set1_epi32(int(4 * dv));
        const __m128i uEnd = _mm_set1_epi32(int(uMax)), vEnd = _mm_set1_epi32(int(vMax));
        const __m128i before = _mm_set1_epi32(-1), width = _mm_set1_epi32(texture.width());
        // Texture columns and rows: the rectangle's first plus the step's, or its last minus.
        const __m128i x = _mm_set1_epi32(flipX ? src.x + src.w - 1 : src.x);
        const __m128i y = _mm_set1_epi32(flipY ? src.y + src.h - 1 : src.y);
        const uint8_t* index = texture.indexRow(0);
        int i = i0;
        for (; i + 4 <= i1; i += 4, pu = _mm_add_epi32(pu, stepU), pv = _mm_add_epi32(pv, stepV)) {
            const __m128i inside = _mm_and_si128(
                _mm_and_si128(_mm_cmpgt_epi32(pu, before), _mm_cmplt_epi32(pu, uEnd)),
                _mm_and_si128(_mm_cmpgt_epi32(pv, before), _mm_cmplt_epi32(pv, vEnd)));
            if (_mm_movemask_epi8(inside) == 0) continue;
            const __m128i sx = _mm_srai_epi32(pu, 16), sy = _mm_srai_epi32(pv, 16);
            const __m128i tx =
                _mm_and_si128(flipX ? _mm_sub_epi32(x, sx) : _mm_add_epi32(x, sx), inside);
            const __m128i ty =
                _mm_and_si128(flipY ? _mm_sub_epi32(y, sy) : _mm_add_epi32(y, sy), inside);
            // ty w + tx: both below 2^15, so one 16-bit multiply-add a lane.
            alignas(16) int32_t at[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(at),
                            _mm_add_epi32(_mm_madd_epi16(ty, width), tx));
            const __m128i p = _mm_set_epi32(int(lut[index[at[3]]]), int(lut[index[at[2]]]),
                                            int(lut[index[at[1]]]), int(lut[index[at[0]]]));
            OverPremultiplied4(out + i, _mm_and_si128(p, inside));
        }
        return i;
    }
#endif

    // How the texels `at` gives are laid on: as they are, modulated, or premultiplied.
    enum Texels { Plain, Modulated, Premultiplied };

    template <Texels Kind, class At>
    void Walk(const PixelTexture& texture, const Modulation& m, uint32_t* out, int i0, int i1,
              At at) const {
        int64_t pu = u, pv = v;
        // Outside the rectangle, or outside its row's visible span, a texel is wholly clear:
        // taken as 0 without reading it, which leaves the pixel as it is. (A palette's byte
        // is read sooner than the span is looked up.)
        auto texel = [&]() -> uint32_t {
            if (pu < 0 || pv < 0 || pu >= uMax || pv >= vMax) return 0;
            int sx = int(pu >> 16), sy = int(pv >> 16);
            if (flipX) sx = src.w - 1 - sx;
            if (flipY) sy = src.h - 1 - sy;
            const int tx = src.x + sx, ty = src.y + sy;
            if constexpr (Kind != Premultiplied)
                if (tx < texture.spanBegin(ty) || tx >= texture.spanEnd(ty)) return 0;
            return at(tx, ty);
        };
        int i = i0;
#if defined(__SSE2__)
        const Blend4 four(m);
        for (; i + 4 <= i1; i += 4) {
            // Gathered in registers: four stores read back as one would stall the load.
            const int t0 = int(texel());
            pu += du, pv += dv;
            const int t1 = int(texel());
            pu += du, pv += dv;
            const int t2 = int(texel());
            pu += du, pv += dv;
            const int t3 = int(texel());
            pu += du, pv += dv;
            if constexpr (Kind == Premultiplied)
                OverPremultiplied4(out + i, _mm_set_epi32(t3, t2, t1, t0));
            else
                four.Put(out + i, _mm_set_epi32(t3, t2, t1, t0));
        }
#endif
        for (; i < i1; ++i, pu += du, pv += dv) {
            if constexpr (Kind == Premultiplied)
                OverPremultiplied(out[i], texel());
            else
                Put<Kind == Plain, false>(m, out[i], texel());
        }
    }
};

}  // namespace

void BlitTurned(const PixelTarget& target, const PixelClip& clip, const PixelTexture& texture,
                SDL_Rect src, SDL_Rect dst, double degrees, SDL_FPoint center,
                SDL_RendererFlip flip, SDL_Color mod) {
    if (dst.w <= 0 || dst.h <= 0 || !Within(texture, src)) return;
    const double rad = degrees * (3.14159265358979323846 / 180.0);
    const double c = std::cos(rad), s = std::sin(rad);
    const double px = dst.x + double(center.x), py = dst.y + double(center.y);
    // The turned rectangle's bounding box on the target.
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (int k = 0; k < 4; ++k) {
        double lx = ((k & 1) ? dst.w : 0) - double(center.x);
        double ly = ((k & 2) ? dst.h : 0) - double(center.y);
        double wx = px + lx * c - ly * s, wy = py + lx * s + ly * c;
        minX = std::min(minX, wx), maxX = std::max(maxX, wx);
        minY = std::min(minY, wy), maxY = std::max(maxY, wy);
    }
    PixelClip r = Intersect(clip, int(std::floor(minX)), int(std::floor(minY)),
                            int(std::ceil(maxX)) + 1, int(std::ceil(maxY)) + 1);
    if (r.empty()) return;
    const Modulation m(mod);
    const uint32_t* lut = texture.indexed() ? texture.Premultiplied(mod) : nullptr;
    // Texel coordinates in 16.16 fixed point, stepping along a target row.
    const double kx = double(src.w) / dst.w * 65536.0, ky = double(src.h) / dst.h * 65536.0;
    const int64_t du = std::llround(c * kx), dv = std::llround(-s * ky);
    const int64_t uMax = int64_t(src.w) << 16, vMax = int64_t(src.h) << 16;
    const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    for (int y = r.y0; y < r.y1; ++y) {
        // Where the row's first pixel falls in the rectangle: its corner, not its centre, as
        // SDL's turned copies sample (its edges then fall where they always have).
        double oy = y - py, ox = r.x0 - px;
        double lx = ox * c + oy * s + double(center.x), ly = -ox * s + oy * c + double(center.y);
        int64_t u = std::llround(lx * kx), v = std::llround(ly * ky);
        // The steps inside on both axes: solved, then checked pixel by pixel.
        double tLo = 0, tHi = r.x1 - r.x0;
        auto limit = [&](int64_t start, int64_t step, int64_t max) {
            if (step == 0) {
                if (start < 0 || start >= max) tHi = -1;
                return;
            }
            double a = double(-start) / double(step), b = double(max - start) / double(step);
            if (a > b) std::swap(a, b);
            tLo = std::max(tLo, std::floor(a) - 1), tHi = std::min(tHi, std::ceil(b) + 1);
        };
        limit(u, du, uMax);
        limit(v, dv, vMax);
        if (tLo >= tHi) continue;
        int i0 = int(tLo), i1 = int(tHi);
        u += du * i0, v += dv * i0;
        uint32_t* out = target.row(y) + r.x0;
        const TurnedRow row{u, v, du, dv, uMax, vMax, src, flipX, flipY};
        if (texture.indexed()) {
            const uint8_t* index = texture.indexRow(0);
            const size_t w = size_t(texture.width());
            auto at = [&](int x, int ty) { return lut[index[size_t(ty) * w + size_t(x)]]; };
            int done = i0;
#if defined(__SSE2__)
            done = row.Indexed4(texture, lut, out, i0, i1);
#endif
            row.From(done - i0).Walk<TurnedRow::Premultiplied>(texture, m, out, done, i1, at);
        } else {
            const uint32_t* texels = texture.row(0);
            const size_t w = size_t(texture.width());
            auto at = [&](int x, int ty) { return texels[size_t(ty) * w + size_t(x)]; };
            m.plain ? row.Walk<TurnedRow::Plain>(texture, m, out, i0, i1, at)
                    : row.Walk<TurnedRow::Modulated>(texture, m, out, i0, i1, at);
        }
    }
}

void BlitTriangles(const PixelTarget& target, const PixelClip& clip, const PixelTexture& texture,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (clip.empty()) return;
    const int w = texture.width(), h = texture.height();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        size_t ia = size_t(indices[i]), ib = size_t(indices[i + 1]), ic = size_t(indices[i + 2]);
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) continue;
        const SDL_Vertex* v[3] = {&vertices[ia], &vertices[ib], &vertices[ic]};
        TriangleSpans t;
        if (!t.Setup(v[0]->position, v[1]->position, v[2]->position)) continue;
        auto same = [](SDL_Color p, SDL_Color q) {
            return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
        };
        const bool uniform = same(v[0]->color, v[1]->color) && same(v[0]->color, v[2]->color);
        t.ForEachSpan(clip, [&](int y, int xa, int xb) {
            uint32_t* row = target.row(y);
            for (int x = xa; x <= xb; ++x) {
                float k[3];
                t.Weights(x, y, k);
                float u =
                    k[0] * v[0]->tex_coord.x + k[1] * v[1]->tex_coord.x + k[2] * v[2]->tex_coord.x;
                float s =
                    k[0] * v[0]->tex_coord.y + k[1] * v[1]->tex_coord.y + k[2] * v[2]->tex_coord.y;
                int tx = std::clamp(int(std::floor(u * float(w))), 0, w - 1);
                int ty = std::clamp(int(std::floor(s * float(h))), 0, h - 1);
                SDL_Color col = v[0]->color;
                if (!uniform) {
                    auto mix = [&](Uint8 p, Uint8 q, Uint8 r) {
                        float f = float(p) * k[0] + float(q) * k[1] + float(r) * k[2];
                        return Uint8(std::clamp(int(f + 0.5f), 0, 255));
                    };
                    col = {mix(v[0]->color.r, v[1]->color.r, v[2]->color.r),
                           mix(v[0]->color.g, v[1]->color.g, v[2]->color.g),
                           mix(v[0]->color.b, v[1]->color.b, v[2]->color.b),
                           mix(v[0]->color.a, v[1]->color.a, v[2]->color.a)};
                }
                Put<false, false>(Modulation(col), row[x], texture.At(tx, ty));
            }
        });
    }
}

void BlitLayer(const PixelTarget& target, const PixelTarget& layer, int atX, int atY) {
    for (int y = 0; y < layer.height; ++y) {
        const uint32_t* in = layer.row(y);
        uint32_t* out = target.row(atY + y) + atX;
        for (int x = 0; x < layer.width; ++x) {
            uint32_t s = in[x], a = s >> 24;
            if (a == 255)
                out[x] = s;
            else if (a != 0)
                out[x] = OverFast(out[x], s);
        }
    }
}

}  // namespace eng
