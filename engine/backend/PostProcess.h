#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;

namespace gh {

// A full-screen effect over each drawn frame: a blur (and a soft glow, "bloom") whose amounts the
// game sets, 0 for none to 1 for the strongest. The renderer applies it after the user interface
// is drawn, in a window and on the headless screen alike.
class PostProcess {
  public:
    // The blur radius at amount 1, in reference units.
    static constexpr float kMaxBlurRadius = 24;

    static void SetBlur(float amount);
    static float blur();
    static void SetBloom(float amount);
    static float bloom();

    // Blurs what `renderer` has drawn in its viewport; nothing while both amounts are 0. With
    // `drawnOn`, the picture the renderer draws on (the headless screen), the frame is read and
    // the blur laid over it there in place rather than through the renderer.
    static void Apply(SDL_Renderer* renderer, SDL_Surface* drawnOn = nullptr);

    // Three box passes of `radius` pixels each way (close to a gaussian), in place, on 32-bit
    // pixels of four 8-bit channels; `pitch` counts pixels per row.
    static void BlurPixels(uint32_t* pixels, int width, int height, int pitch, int radius);
};

}  // namespace gh
