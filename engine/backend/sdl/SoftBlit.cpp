#include "engine/backend/sdl/SoftBlit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace gh::softblit {

namespace {

// Rows go a chunk of pixels at a time through loops of that fixed count: GCC at -O2 vectorizes
// loops whose count it knows, not open-ended ones, so the bulk of a row runs as vector code and
// only its last few pixels one by one.
constexpr int kChunk = 8;
// The pixel functions are inlined into those loops whatever their size (a call cannot be vectorized).
#define GH_PIXEL [[gnu::always_inline]] inline

GH_PIXEL uint16_t Mul(uint16_t a, uint16_t b) { return static_cast<uint16_t>(a * b); }
// x / 255 (rounded down) for x up to 255 * 255, without a division.
GH_PIXEL uint16_t Div255(uint16_t x) { return static_cast<uint16_t>((x + 1 + (x >> 8)) >> 8); }
GH_PIXEL uint16_t Channel(uint32_t p, int shift) { return static_cast<uint16_t>((p >> shift) & 0xFF); }
GH_PIXEL uint32_t Pack(uint16_t b, uint16_t g, uint16_t r, uint16_t a) {
    return static_cast<uint32_t>(b) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r) << 16 |
           static_cast<uint32_t>(a) << 24;
}

struct Mod {
    uint16_t r, g, b, a;
};

// SDL's blend of a pixel over another without modulation (its MMX blitter's arithmetic: each
// term divided by 256, an opaque pixel copied whole, a transparent one leaving the pixel as it is).
GH_PIXEL uint32_t Blend(uint32_t s, uint32_t d) {
    const uint16_t a = static_cast<uint16_t>(s >> 24), na = 255 - a;
    const uint16_t b = static_cast<uint16_t>((Mul(Channel(s, 0), a) >> 8) + (Mul(Channel(d, 0), na) >> 8));
    const uint16_t g = static_cast<uint16_t>((Mul(Channel(s, 8), a) >> 8) + (Mul(Channel(d, 8), na) >> 8));
    const uint16_t r = static_cast<uint16_t>((Mul(Channel(s, 16), a) >> 8) + (Mul(Channel(d, 16), na) >> 8));
    const uint16_t al = static_cast<uint16_t>((Mul(a, 255) >> 8) + (Mul(Channel(d, 24), na) >> 8));
    const uint32_t o = a == 0 ? d : Pack(b, g, r, al);
    return a == 255 ? s : o;
}

// SDL's blend with colour or alpha modulation (its generic blitter): the source modulated, then
// weighted by its alpha, over the destination weighted by the rest, each product divided by 255.
GH_PIXEL uint32_t BlendModulated(uint32_t s, uint32_t d, const Mod& m) {
    const uint16_t sa = Div255(Mul(static_cast<uint16_t>(s >> 24), m.a)), na = 255 - sa;
    const uint16_t b = Div255(Mul(Div255(Mul(Channel(s, 0), m.b)), sa)) + Div255(Mul(Channel(d, 0), na));
    const uint16_t g = Div255(Mul(Div255(Mul(Channel(s, 8), m.g)), sa)) + Div255(Mul(Channel(d, 8), na));
    const uint16_t r = Div255(Mul(Div255(Mul(Channel(s, 16), m.r)), sa)) + Div255(Mul(Channel(d, 16), na));
    const uint16_t al = sa + Div255(Mul(Channel(d, 24), na));
    return Pack(b, g, r, al);
}

// SDL's copy with modulation: each channel, alpha too, times its factor over 255.
GH_PIXEL uint32_t CopyModulated(uint32_t s, const Mod& m) {
    return Pack(Div255(Mul(Channel(s, 0), m.b)), Div255(Mul(Channel(s, 8), m.g)),
                Div255(Mul(Channel(s, 16), m.r)), Div255(Mul(static_cast<uint16_t>(s >> 24), m.a)));
}

// SDL's blended fill: the colour premultiplied by its alpha (`p`), the destination weighted by
// the rest.
GH_PIXEL uint32_t FillBlended(uint32_t d, const Mod& p, uint16_t na) {
    return Pack(Div255(Mul(Channel(d, 0), na)) + p.b, Div255(Mul(Channel(d, 8), na)) + p.g,
                Div255(Mul(Channel(d, 16), na)) + p.r, Div255(Mul(Channel(d, 24), na)) + p.a);
}

void CopyRow(const uint32_t* s, uint32_t* d, int n, const Mod&) {
    std::memcpy(d, s, static_cast<size_t>(n) * 4);
}

void BlendRow(const uint32_t* s, uint32_t* d, int n, const Mod&) {
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        // Pictures are mostly wholly opaque or wholly clear runs: those chunks are a copy or nothing.
        uint32_t all = ~0u, any = 0;
        for (int k = 0; k < kChunk; ++k) {
            all &= s[i + k];
            any |= s[i + k];
        }
        if (any < 0x01000000u) continue;
        if (all >= 0xFF000000u) {
            std::memcpy(d + i, s + i, sizeof(uint32_t) * kChunk);
            continue;
        }
        uint32_t out[kChunk];
        for (int k = 0; k < kChunk; ++k) out[k] = Blend(s[i + k], d[i + k]);
        std::memcpy(d + i, out, sizeof out);
    }
    for (; i < n; ++i) d[i] = Blend(s[i], d[i]);
}

void BlendModulatedRow(const uint32_t* s, uint32_t* d, int n, const Mod& m) {
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        uint32_t any = 0;
        for (int k = 0; k < kChunk; ++k) any |= s[i + k];
        if (any < 0x01000000u) continue;  // wholly clear: no pixel changes
        uint32_t out[kChunk];
        for (int k = 0; k < kChunk; ++k) out[k] = BlendModulated(s[i + k], d[i + k], m);
        std::memcpy(d + i, out, sizeof out);
    }
    for (; i < n; ++i) d[i] = BlendModulated(s[i], d[i], m);
}

void CopyModulatedRow(const uint32_t* s, uint32_t* d, int n, const Mod& m) {
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        uint32_t out[kChunk];
        for (int k = 0; k < kChunk; ++k) out[k] = CopyModulated(s[i + k], m);
        std::memcpy(d + i, out, sizeof out);
    }
    for (; i < n; ++i) d[i] = CopyModulated(s[i], m);
}

using RowFn = void (*)(const uint32_t*, uint32_t*, int, const Mod&);

// SDL's choice of blitter for the look.
RowFn RowFor(const Look& look) {
    if (look.blend) return look.modulates() ? BlendModulatedRow : BlendRow;
    return look.modulates() ? CopyModulatedRow : CopyRow;
}

// Where SDL's linear scaling takes each destination pixel from along one axis: the two source
// pixels (the same one at the edges) and the weight of the second, in 128ths.
struct Axis {
    std::vector<int> first, second;
    std::vector<uint16_t> weight;
};

// Destination pixels [from, from + count) of `dstN` scaled from `srcN`: each pixel's centre in
// source coordinates, in 16.16 fixed point, rounded as SDL (and pixman) round it.
void Place(int srcN, int dstN, int from, int count, Axis* axis) {
    const int64_t step = (static_cast<int64_t>(srcN) << 16) / dstN;
    const int64_t start = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
    axis->first.resize(count);
    axis->second.resize(count);
    axis->weight.resize(count);
    for (int j = 0; j < count; ++j) {
        const int64_t fp = start + (from + j) * step;
        const int64_t index = fp >> 16;
        int a = 0, b = 0;
        uint16_t w = 0;
        if (fp < 0) {
            a = b = 0;
        } else if (index > srcN - 2) {
            a = b = srcN - 1;
        } else {
            a = static_cast<int>(index);
            b = a + 1;
            w = static_cast<uint16_t>((fp >> 9) & 127);
        }
        axis->first[j] = a;
        axis->second[j] = b;
        axis->weight[j] = w;
    }
}

// One channel of SDL's bilinear filter (its SSE2 and NEON arithmetic): the rows mixed in 128ths
// (v0, v1, kept at that precision), then the columns, the sum divided by 128 * 128. Done in 16
// bits: v = 128 * high + low, so (fw1 * v0 + fw0 * v1) / 16384 is
// (fw1 * high0 + fw0 * high1 + (fw1 * low0 + fw0 * low1) / 128) / 128, every part below 65536.
GH_PIXEL uint16_t FilterChannel(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, int shift, uint16_t fh0,
                                uint16_t fh1, uint16_t fw0, uint16_t fw1) {
    const uint16_t v0 = Mul(Channel(a0, shift), fh1) + Mul(Channel(b0, shift), fh0);
    const uint16_t v1 = Mul(Channel(a1, shift), fh1) + Mul(Channel(b1, shift), fh0);
    const uint16_t high = Mul(v0 >> 7, fw1) + Mul(v1 >> 7, fw0);
    const uint16_t low = Mul(v0 & 127, fw1) + Mul(v1 & 127, fw0);
    return static_cast<uint16_t>((high + (low >> 7)) >> 7);
}
GH_PIXEL uint32_t Filter(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, uint16_t fh0, uint16_t fh1,
                         uint16_t fw0) {
    const uint16_t fw1 = 128 - fw0;
    return Pack(FilterChannel(a0, a1, b0, b1, 0, fh0, fh1, fw0, fw1),
                FilterChannel(a0, a1, b0, b1, 8, fh0, fh1, fw0, fw1),
                FilterChannel(a0, a1, b0, b1, 16, fh0, fh1, fw0, fw1),
                FilterChannel(a0, a1, b0, b1, 24, fh0, fh1, fw0, fw1));
}

// The same with both rows the same (no vertical mixing, as when only the width changes): exact
// to the above with the common factor of 128 taken out, so all in 16 bits.
GH_PIXEL uint32_t FilterAlong(uint32_t a0, uint32_t a1, uint16_t fw0) {
    const uint16_t fw1 = 128 - fw0;
    return Pack((Mul(Channel(a0, 0), fw1) + Mul(Channel(a1, 0), fw0)) >> 7,
                (Mul(Channel(a0, 8), fw1) + Mul(Channel(a1, 8), fw0)) >> 7,
                (Mul(Channel(a0, 16), fw1) + Mul(Channel(a1, 16), fw0)) >> 7,
                (Mul(Channel(a0, 24), fw1) + Mul(Channel(a1, 24), fw0)) >> 7);
}

// One destination row of a scaled picture, from source rows `r0` and `r1` mixed by `fh0`. With
// `skipClear`, pixels whose every source pixel is wholly clear come out clear without being mixed
// (their colour does not matter to a blend).
void ScaleRow(const uint32_t* r0, const uint32_t* r1, uint16_t fh0, const Axis& cols, bool skipClear,
              uint32_t* out, int n) {
    const int* first = cols.first.data();
    const int* second = cols.second.data();
    const uint16_t* weight = cols.weight.data();
    const uint16_t fh1 = 128 - fh0;
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        uint32_t a0[kChunk], a1[kChunk], b0[kChunk], b1[kChunk];
        uint32_t any = 0;
        for (int k = 0; k < kChunk; ++k) {  // gathered one by one, mixed as vectors
            a0[k] = r0[first[i + k]];
            a1[k] = r0[second[i + k]];
            b0[k] = r1[first[i + k]];
            b1[k] = r1[second[i + k]];
            any |= a0[k] | a1[k] | b0[k] | b1[k];
        }
        if (skipClear && any < 0x01000000u) {
            std::memset(out + i, 0, sizeof(uint32_t) * kChunk);
            continue;
        }
        if (fh0 == 0) {
            for (int k = 0; k < kChunk; ++k) out[i + k] = FilterAlong(a0[k], a1[k], weight[i + k]);
        } else {
            for (int k = 0; k < kChunk; ++k)
                out[i + k] = Filter(a0[k], a1[k], b0[k], b1[k], fh0, fh1, weight[i + k]);
        }
    }
    for (; i < n; ++i)
        out[i] = Filter(r0[first[i]], r0[second[i]], r1[first[i]], r1[second[i]], fh0, fh1, weight[i]);
}

#undef GH_PIXEL

}  // namespace

Box Intersect(const Box& a, const Box& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Draw(const Pixels& src, const Pixels& dst, const Box& to, const Box& clip, const Look& look,
          std::vector<uint32_t>* scratch) {
    const Box area = Intersect(Intersect(to, clip), {0, 0, dst.width, dst.height});
    if (area.w <= 0 || area.h <= 0 || src.width <= 0 || src.height <= 0 || !src.data || !dst.data) return;
    if (look.blend && look.a == 0) return;  // weighs nothing
    const RowFn row = RowFor(look);
    const Mod mod{look.r, look.g, look.b, look.a};
    auto target = [&](int y) { return dst.data + static_cast<std::ptrdiff_t>(y) * dst.pitch + area.x; };
    auto source = [&](int y) { return src.data + static_cast<std::ptrdiff_t>(y) * src.pitch; };
    if (to.w == src.width && to.h == src.height) {
        for (int y = area.y; y < area.y + area.h; ++y)
            row(source(y - to.y) + (area.x - to.x), target(y), area.w, mod);
        return;
    }
    Axis cols, rows;
    Place(src.width, to.w, area.x - to.x, area.w, &cols);
    Place(src.height, to.h, area.y - to.y, area.h, &rows);
    std::vector<uint32_t> local;
    std::vector<uint32_t>& line = scratch ? *scratch : local;
    if (line.size() < static_cast<size_t>(area.w)) line.resize(area.w);
    for (int j = 0; j < area.h; ++j) {
        ScaleRow(source(rows.first[j]), source(rows.second[j]), rows.weight[j], cols, look.blend, line.data(),
                 area.w);
        row(line.data(), target(area.y + j), area.w, mod);
    }
}

void Fill(const Pixels& dst, const Box& to, const Box& clip, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
          bool blend) {
    const Box area = Intersect(Intersect(to, clip), {0, 0, dst.width, dst.height});
    if (area.w <= 0 || area.h <= 0 || !dst.data) return;
    if (!blend) {
        const uint32_t pixel = Pack(b, g, r, a);
        for (int y = area.y; y < area.y + area.h; ++y) {
            uint32_t* d = dst.data + static_cast<std::ptrdiff_t>(y) * dst.pitch + area.x;
            std::fill(d, d + area.w, pixel);
        }
        return;
    }
    if (a == 0) return;
    const Mod premultiplied{static_cast<uint16_t>(r * a / 255), static_cast<uint16_t>(g * a / 255),
                            static_cast<uint16_t>(b * a / 255), a};
    const uint16_t na = 255 - a;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* d = dst.data + static_cast<std::ptrdiff_t>(y) * dst.pitch + area.x;
        int i = 0;
        for (; i + kChunk <= area.w; i += kChunk)
            for (int k = 0; k < kChunk; ++k) d[i + k] = FillBlended(d[i + k], premultiplied, na);
        for (; i < area.w; ++i) d[i] = FillBlended(d[i], premultiplied, na);
    }
}

}  // namespace gh::softblit
