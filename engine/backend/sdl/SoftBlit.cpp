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
// x / 255 rounded down: in 16 bits the compiler makes it a multiplication by the inverse, which
// vectors have.
GH_PIXEL uint16_t Div255(uint16_t x) { return static_cast<uint16_t>(x / 255); }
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

// SDL's additive blend: the source modulated and weighted by its alpha, added to the
// destination's colour up to white; the destination's alpha stays.
GH_PIXEL uint32_t Add(uint32_t s, uint32_t d, const Mod& m) {
    const uint16_t sa = Div255(Mul(static_cast<uint16_t>(s >> 24), m.a));
    const uint16_t b = Div255(Mul(Div255(Mul(Channel(s, 0), m.b)), sa)) + Channel(d, 0);
    const uint16_t g = Div255(Mul(Div255(Mul(Channel(s, 8), m.g)), sa)) + Channel(d, 8);
    const uint16_t r = Div255(Mul(Div255(Mul(Channel(s, 16), m.r)), sa)) + Channel(d, 16);
    return Pack(std::min<uint16_t>(b, 255), std::min<uint16_t>(g, 255), std::min<uint16_t>(r, 255),
                Channel(d, 24));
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

void AddRow(const uint32_t* s, uint32_t* d, int n, const Mod& m) {
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        uint32_t any = 0;
        for (int k = 0; k < kChunk; ++k) any |= s[i + k];
        if (any < 0x01000000u) continue;  // wholly clear: nothing added
        uint32_t out[kChunk];
        for (int k = 0; k < kChunk; ++k) out[k] = Add(s[i + k], d[i + k], m);
        std::memcpy(d + i, out, sizeof out);
    }
    for (; i < n; ++i) d[i] = Add(s[i], d[i], m);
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
    switch (look.mode) {
        case Look::Mode::Copy:
            return look.modulates() ? CopyModulatedRow : CopyRow;
        case Look::Mode::Blend:
            return look.modulates() ? BlendModulatedRow : BlendRow;
        case Look::Mode::Add:
            return AddRow;
    }
    return CopyRow;
}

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

// SDL's bilinear filter (its SSE2 and NEON arithmetic) mixes two rows in 128ths, then two
// columns in 128ths, and divides the exact sum by 128 * 128 once: so the columns may be mixed
// first, each source row once for all the destination rows drawn from it.

// A source row mixed along x: each channel of each destination pixel, in 128ths of a level.
void FilterAlong(const uint32_t* row, const Axis& cols, int n, uint16_t* out) {
    const int* first = cols.first.data();
    const int* second = cols.second.data();
    const uint16_t* weight = cols.weight.data();
    uint16_t *b = out, *g = out + n, *r = out + 2 * n, *a = out + 3 * n;
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        uint32_t p0[kChunk], p1[kChunk];
        for (int k = 0; k < kChunk; ++k) {  // gathered one by one, mixed as vectors
            p0[k] = row[first[i + k]];
            p1[k] = row[second[i + k]];
        }
        uint16_t ob[kChunk], og[kChunk], orr[kChunk], oa[kChunk];
        for (int k = 0; k < kChunk; ++k) {
            const uint16_t w = weight[i + k], w0 = 128 - w;
            ob[k] = Mul(Channel(p0[k], 0), w0) + Mul(Channel(p1[k], 0), w);
            og[k] = Mul(Channel(p0[k], 8), w0) + Mul(Channel(p1[k], 8), w);
            orr[k] = Mul(Channel(p0[k], 16), w0) + Mul(Channel(p1[k], 16), w);
            oa[k] = Mul(Channel(p0[k], 24), w0) + Mul(Channel(p1[k], 24), w);
        }
        std::memcpy(b + i, ob, sizeof ob);
        std::memcpy(g + i, og, sizeof og);
        std::memcpy(r + i, orr, sizeof orr);
        std::memcpy(a + i, oa, sizeof oa);
    }
    for (; i < n; ++i) {
        const uint32_t p0 = row[first[i]], p1 = row[second[i]];
        const uint16_t w = weight[i], w0 = 128 - w;
        b[i] = Mul(Channel(p0, 0), w0) + Mul(Channel(p1, 0), w);
        g[i] = Mul(Channel(p0, 8), w0) + Mul(Channel(p1, 8), w);
        r[i] = Mul(Channel(p0, 16), w0) + Mul(Channel(p1, 16), w);
        a[i] = Mul(Channel(p0, 24), w0) + Mul(Channel(p1, 24), w);
    }
}

// Two such values mixed by `f` (the second's weight in 128ths) and brought back to a level:
// (f0 * x + f * y) / 16384 in 16 bits, with x = 128 * high + low.
GH_PIXEL uint16_t Mix(uint16_t x, uint16_t y, uint16_t f, uint16_t f0) {
    const uint16_t high = Mul(x >> 7, f0) + Mul(y >> 7, f);
    const uint16_t low = Mul(x & 127, f0) + Mul(y & 127, f);
    return static_cast<uint16_t>((high + (low >> 7)) >> 7);
}

// A destination row from two source rows mixed along x (`h0`, `h1`), mixed by `f`. With
// `skipClear`, pixels whose every source pixel is wholly clear come out clear without being
// mixed (their colour does not matter to a blend or an addition).
void MixRows(const uint16_t* h0, const uint16_t* h1, uint16_t f, int n, bool skipClear, uint32_t* out) {
    const uint16_t f0 = 128 - f;
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        if (skipClear) {
            uint16_t any = 0;
            for (int k = 0; k < kChunk; ++k) any |= h0[3 * n + i + k] | h1[3 * n + i + k];
            if (any == 0) {
                std::memset(out + i, 0, sizeof(uint32_t) * kChunk);
                continue;
            }
        }
        for (int k = 0; k < kChunk; ++k) {
            const int j = i + k;
            out[j] = Pack(Mix(h0[j], h1[j], f, f0), Mix(h0[n + j], h1[n + j], f, f0),
                          Mix(h0[2 * n + j], h1[2 * n + j], f, f0), Mix(h0[3 * n + j], h1[3 * n + j], f, f0));
        }
    }
    for (int j = i; j < n; ++j)
        out[j] = Pack(Mix(h0[j], h1[j], f, f0), Mix(h0[n + j], h1[n + j], f, f0),
                      Mix(h0[2 * n + j], h1[2 * n + j], f, f0), Mix(h0[3 * n + j], h1[3 * n + j], f, f0));
}

#undef GH_PIXEL

}  // namespace

Box Intersect(const Box& a, const Box& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Draw(const Pixels& src, const Pixels& dst, const Box& to, const Box& clip, const Look& look,
          Scratch* scratch) {
    const Box area = Intersect(Intersect(to, clip), {0, 0, dst.width, dst.height});
    if (area.w <= 0 || area.h <= 0 || src.width <= 0 || src.height <= 0 || !src.data || !dst.data) return;
    const bool weighed = look.mode != Look::Mode::Copy;
    if (weighed && look.a == 0) return;  // weighs nothing
    const RowFn row = RowFor(look);
    const Mod mod{look.r, look.g, look.b, look.a};
    auto target = [&](int y) { return dst.data + static_cast<std::ptrdiff_t>(y) * dst.pitch + area.x; };
    auto source = [&](int y) { return src.data + static_cast<std::ptrdiff_t>(y) * src.pitch; };
    if (to.w == src.width && to.h == src.height) {
        for (int y = area.y; y < area.y + area.h; ++y)
            row(source(y - to.y) + (area.x - to.x), target(y), area.w, mod);
        return;
    }
    Scratch local;
    Scratch& room = scratch ? *scratch : local;
    const int n = area.w;
    Place(src.width, to.w, area.x - to.x, n, &room.cols);
    Place(src.height, to.h, area.y - to.y, area.h, &room.rows);
    if (room.line.size() < static_cast<size_t>(n)) room.line.resize(n);
    if (room.filtered.size() < static_cast<size_t>(8) * n) room.filtered.resize(static_cast<size_t>(8) * n);
    // Two source rows held filtered along x; destination rows go down the source, so each source
    // row is filtered once.
    int held[2] = {-1, -1};
    auto filtered = [&](int y, int keep) {
        for (int slot = 0; slot < 2; ++slot)
            if (held[slot] == y) return slot;
        const int slot = keep == 0 ? 1 : 0;
        FilterAlong(source(y), room.cols, n, room.filtered.data() + static_cast<size_t>(slot) * 4 * n);
        held[slot] = y;
        return slot;
    };
    for (int j = 0; j < area.h; ++j) {
        const int top = room.rows.first[j], bottom = room.rows.second[j];
        int keep = held[0] == bottom ? 0 : held[1] == bottom ? 1 : -1;
        const int s0 = filtered(top, keep);
        const int s1 = filtered(bottom, s0);
        MixRows(room.filtered.data() + static_cast<size_t>(s0) * 4 * n,
                room.filtered.data() + static_cast<size_t>(s1) * 4 * n, room.rows.weight[j], n, weighed,
                room.line.data());
        row(room.line.data(), target(area.y + j), n, mod);
    }
}

BandScaler::BandScaler(int srcWidth, int srcHeight, const Pixels& dst) : dst_(dst), srcHeight_(srcHeight) {
    if (dst.width <= 0 || dst.height <= 0 || srcWidth <= 0 || srcHeight <= 0) {
        next_ = dst.height > 0 ? dst.height : 0;  // nothing to make
        return;
    }
    Place(srcWidth, dst.width, 0, dst.width, &cols_);
    Place(srcHeight, dst.height, 0, dst.height, &rows_);
    filtered_.resize(static_cast<size_t>(8) * dst.width);
}

void BandScaler::Rows(int first, const uint32_t* rows, int count, int pitch) {
    const int n = dst_.width;
    auto slot = [&](int s) { return filtered_.data() + static_cast<size_t>(s) * 4 * n; };
    for (int i = 0; i < count && next_ < dst_.height; ++i) {
        const int y = first + i;
        if (y < 0 || y >= srcHeight_) continue;
        // The rows a destination row mixes are y and y + 1 (or y twice at the edges), and they
        // go down the source: a row comes into use only once the next row to make starts at it
        // or above it.
        if (rows_.first[next_] > y) continue;
        const int keep = held_[0] == rows_.first[next_] ? 0 : 1;
        FilterAlong(rows + static_cast<std::ptrdiff_t>(i) * pitch, cols_, n, slot(1 - keep));
        held_[1 - keep] = y;
        for (; next_ < dst_.height && rows_.second[next_] == y; ++next_) {
            const int top = rows_.first[next_];
            const int s0 = held_[0] == top ? 0 : 1, s1 = held_[0] == y ? 0 : 1;
            MixRows(slot(s0), slot(s1), rows_.weight[next_], n, false,
                    dst_.data + static_cast<std::ptrdiff_t>(next_) * dst_.pitch);
        }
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
