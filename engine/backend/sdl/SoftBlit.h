#pragma once
#include <cstdint>
#include <vector>

namespace gh::softblit {

// Drawing on 32-bit pixels in memory as SDL 2's software renderer draws on its surfaces (ARGB8888,
// the destination's alpha worked out as SDL works it out), with SDL's arithmetic, so the pixels
// are SDL's (the tests compare them), at a fraction of the cost: SDL's generic blitter takes
// modulated pixels one channel at a time, and scales a whole picture into a new one before
// blending it; these loops run over a few pixels at once, which the compiler vectorizes, and
// scale only the part that shows, as they blend it.

// Pixels as 32-bit values 0xAARRGGBB, rows `pitch` pixels apart.
struct Pixels {
    uint32_t* data = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// A rectangle of whole pixels.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};
Box Intersect(const Box& a, const Box& b);

// How a picture is put down: SDL's colour and alpha modulation, and its blend mode (copied in
// place, blended over what is there, or added to it).
struct Look {
    enum class Mode : uint8_t { Copy, Blend, Add };
    uint8_t r = 255, g = 255, b = 255, a = 255;
    Mode mode = Mode::Blend;
    bool modulates() const { return (r & g & b) != 255 || a != 255; }
};

// Where SDL's linear scaling takes each destination pixel from along one axis: the two source
// pixels (the same one at the edges) and the weight of the second, in 128ths.
struct Axis {
    std::vector<int> first, second;
    std::vector<uint16_t> weight;
};

// Room for the rows of scaled draws, kept between draws so that drawing allocates nothing once
// it has grown.
struct Scratch {
    Axis cols, rows;
    std::vector<uint16_t> filtered;  // two source rows filtered along x, channel after channel
    std::vector<uint32_t> line;      // a scaled row
};

// Draws `src` over `to` in `dst`, scaled with SDL's linear filter when the sizes differ (the
// whole picture is scaled to `to`, then clipped), only inside `clip` and the destination.
void Draw(const Pixels& src, const Pixels& dst, const Box& to, const Box& clip, const Look& look,
          Scratch* scratch = nullptr);

// Scales a picture to the whole of `dst` with Draw's filter and pixels (a copy), from the
// picture's rows handed over from the top a band at a time as they are decoded: the picture
// itself is never held whole, only the two source rows a destination row is mixed from.
class BandScaler {
  public:
    BandScaler(int srcWidth, int srcHeight, const Pixels& dst);
    // Source rows [first, first + count), `pitch` pixels apart; bands come in order from row 0.
    void Rows(int first, const uint32_t* rows, int count, int pitch);

  private:
    Pixels dst_;
    int srcHeight_;
    Axis cols_, rows_;
    std::vector<uint16_t> filtered_;  // two source rows filtered along x
    int held_[2] = {-1, -1};          // the source row in each half of filtered_
    int next_ = 0;                    // the next destination row to make
};

// Fills `to` inside `clip` with a colour, blended by its alpha as SDL's renderer fills, or set.
void Fill(const Pixels& dst, const Box& to, const Box& clip, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
          bool blend);

}  // namespace gh::softblit
