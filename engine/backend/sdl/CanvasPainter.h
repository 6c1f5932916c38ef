#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/RenderStats.h"
#include "engine/backend/sdl/SoftBlit.h"
#include "engine/core/Math.h"
#include "engine/ui/GraphicTree.h"
#include "engine/ui/RectTransform.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;

namespace gh {

class Image;
class Sprite;
class Text;
struct Life;

// Draws the user interface on an SDL renderer whose output is the 1080 x 1920 reference screen
// (a window with a logical size, or a software surface). Sprite and label pictures are kept per
// renderer; a label's picture is made again only when what it shows changes (text, size, style,
// colour, wrapping width), never for moves, scale or fades.
class CanvasPainter {
  public:
    // `letterboxed`: the renderer's output is larger than the reference screen (a window), so the
    // bars around it are cleared each frame. `drawnOn`: the picture a software renderer draws on
    // (the headless screen), which the painter then draws on itself with SDL's arithmetic, the
    // renderer kept for what it alone does (flipped pictures).
    explicit CanvasPainter(SDL_Renderer* renderer, bool letterboxed = false, SDL_Surface* drawnOn = nullptr);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    // Clears to `background` and draws the entries in order. With `only` (rectangles of the
    // reference screen), just the pixels inside them are drawn again and the rest is left as it is.
    void Paint(const std::vector<GraphicEntry>& entries, Color background,
               const std::vector<Rect>* only = nullptr);
    // Where the entry draws, in reference units (y up): a picture's rectangle, a label's laid-out
    // block (its picture made now if it is not yet); empty when it draws nothing.
    Rect Bounds(const GraphicEntry& e);
    // Everything an entry would put on screen (its picture, place, colour, a label's contents),
    // not which object it is: entries with equal keys draw the same pixels.
    static std::string EntryKey(const GraphicEntry& e);
    // True when the renderer draws into memory that stays between frames (software drawing),
    // so a frame can be drawn again in part.
    bool drawsInMemory() const { return inMemory_; }
    const RenderStats& stats() const { return stats_; }

    // Whether painters given the picture they draw on draw on it themselves (the default) or
    // leave all drawing to SDL's renderer: the same pixels, the latter the reference that tests
    // and benchmarks compare with.
    static void SetOwnDrawing(bool on);
    static bool ownDrawing();

  private:
    struct SpriteTexture {
        std::weak_ptr<Sprite> sprite;
        SDL_Texture* texture = nullptr;
        bool opaque = false;    // every pixel opaque: drawn as a plain copy when not faded
        bool arriving = false;  // made while the picture's file was on its way: made again
        int64_t lastUsed = 0;
        // Copies scaled to the sizes the picture is drawn at (software drawing only), so each draw
        // is an unscaled blit rather than a scale into a temporary picture and a blend.
        struct Scaled {
            int w = 0, h = 0;
            SDL_Texture* texture = nullptr;  // none yet: asked for once
            int64_t lastUsed = 0;
        };
        std::vector<Scaled> scaled;
        void Destroy();
    };
    struct Label {
        std::shared_ptr<Life> life;  // of the Text component
        std::string key;             // what the picture shows
        SDL_Texture* texture = nullptr;
        Vec2 size;        // of the laid-out block, in pixels
        float below = 0;  // of the picture under the block: descenders past the font's descent
        int64_t lastUsed = 0;
    };

    void DrawImage(const Image& image, float alpha);
    // Draws `texture` into `dst` (reference units, y down) on the picture drawn on, as the
    // renderer would; false when it cannot (a texture whose pixels cannot be reached), for the
    // renderer to draw it.
    bool DrawOwn(SDL_Texture* texture, const SDL_FRect& dst, const softblit::Look& look);
    softblit::Pixels Screen() const;
    // Draws `texture` scaled into `dst` (reference units, y down), only the part on the screen
    // when it reaches past an edge.
    void CopyScaled(SDL_Texture* texture, const SDL_FRect& dst);
    // Where a label with this picture is drawn (reference units, y up).
    static Rect LabelBounds(const Text& text, const Label& label);
    void DropPicturesNotIn(const std::vector<GraphicEntry>& entries);
    // True when the entry paints every pixel of the screen with opaque colour.
    bool CoversScreen(const GraphicEntry& e);
    void DrawText(const Text& text, float alpha);
    SpriteTexture* TextureFor(const std::shared_ptr<Sprite>& sprite);
    // The entry's copy at w x h, or nullptr when it is drawn at its own size or has no such copy:
    // with `once` made the first time it is asked for, otherwise when asked for in a later paint.
    SDL_Texture* ScaledFor(SpriteTexture& entry, int w, int h, bool once = true);
    // The renderer's picture of `texture` at w x h (linear filtering), or nullptr.
    SDL_Texture* Resized(SDL_Texture* texture, int w, int h);
    // For a window: drops the held pictures when the window's scale has changed since they were made.
    void FollowWindowScale();
    Label& LabelFor(const Text& text);
    void Sweep();

    SDL_Renderer* renderer_;
    bool letterboxed_;
    bool software_ = false;  // the renderer draws in software: scaling costs, culling pays
    bool inMemory_ = false;  // the renderer's textures are pictures in memory (software drawing)
    SDL_Surface* drawnOn_ = nullptr;
    bool own_ = false;           // this paint draws on drawnOn_ itself
    softblit::Box clip_;         // where this paint reaches (the screen, or the region drawn again)
    softblit::Scratch scratch_;  // the rows of scaled draws
    // A software window smaller than the reference screen: pictures are held at the window's
    // scale, so each is a quarter of the memory at half size and most draws are plain copies.
    bool windowScaled_ = false;
    float heldScaleX_ = 1, heldScaleY_ = 1;  // the scale the held pictures were made at
    std::unordered_map<const Sprite*, SpriteTexture> sprites_;
    std::unordered_map<uint64_t, Label> labels_;
    RenderStats stats_;
};

}  // namespace gh
