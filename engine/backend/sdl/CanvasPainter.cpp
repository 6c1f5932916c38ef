#include "engine/backend/sdl/CanvasPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "engine/core/StaticResets.h"
#include "engine/media/Font.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gh {

namespace {
constexpr int kSweepEvery = 120;     // paints between cache sweeps
constexpr int64_t kLabelIdle = 600;  // paints a label picture may go unused before it is dropped
// Paints a sprite's picture may go undrawn before it is dropped (made again from the file if it
// shows again): a window paints sixty times a second, a headless screen only for screenshots,
// where anything not on the last one is let go.
constexpr int64_t kSpriteIdleWindow = 120;
constexpr int64_t kSpriteIdleHeadless = 1;
constexpr size_t kLabelsBeforeSweep = 256;  // more label pictures than this are looked at each paint
// Sizes of one picture noted in a window as asked for once, waiting to be asked again (the beam
// of a lighthouse sweeping draws at a new width each frame and gets no copies).
constexpr size_t kSizesNoted = 8;

bool gOwnDrawing = true;
GH_STATIC_RESET([] { gOwnDrawing = true; });

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_FRect ToScreen(float x0, float y0, float x1, float y1) {
    float top = std::max(y0, y1);
    return {std::min(x0, x1), RectTransform::kReferenceSize.y - top, std::abs(x1 - x0), std::abs(y1 - y0)};
}

template <class T>
void Put(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Everything a label's picture depends on; position, scale and alpha are not part of it.
std::string LabelKey(const Text& text, const TextSettings& s) {
    std::string key;
    const std::string& shown = text.shownText();
    key.reserve(shown.size() + 56);
    Put(key, Font::Generation());
    Put(key, s.style.size);
    Put(key, s.style.fontStyle);
    Put(key, Byte(s.style.color.r));
    Put(key, Byte(s.style.color.g));
    Put(key, Byte(s.style.color.b));
    Put(key, s.lineSpacing);
    Put(key, s.richText);
    Put(key, s.wrapWidth);
    Put(key, s.maxHeight);
    Put(key, static_cast<int>(text.alignment) % 3);
    key += shown;
    return key;
}

// How far the last line's glyphs reach below the block, in pixels: some faces draw a descender
// (a "g") past the descent they declare, and the picture keeps room for it under the block.
int BelowLastLine(const TextBlock& block) {
    if (block.lines.empty()) return 0;
    const TextLine& line = block.lines.back();
    int below = 0;
    for (const TextRun& run : line.runs) {
        TTF_Font* font = Font::Get(run.style.size, run.style.fontStyle);
        int w = 0, h = 0;
        if (!font || run.text.empty() || TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) continue;
        const float bottom =
            line.top + line.ascent - static_cast<float>(TTF_FontAscent(font)) + static_cast<float>(h);
        below = std::max(below, static_cast<int>(std::ceil(bottom - block.height)));
    }
    return below;
}

// Puts a run's glyphs on the picture at x, y. Above `reached` (the rows the lines before have
// drawn in: their descenders) a pixel is kept where it is more opaque than the glyphs', so the
// empty top of a line does not wipe them; below, the glyphs are copied, not blended, so that
// runs side by side keep their edge alpha exact.
void PutGlyphs(SDL_Surface* glyphs, SDL_Surface* out, int x, int y, int reached) {
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    const int overlap = std::clamp(reached - y, 0, glyphs->h);
    if (overlap > 0 && glyphs->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(glyphs)) {
        const int x0 = std::max(0, x), x1 = std::min(out->w, x + glyphs->w);
        for (int row = std::max(0, y); row < std::min(out->h, y + overlap); ++row) {
            const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                                 (row - y) * glyphs->pitch);
            auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + row * out->pitch);
            for (int col = x0; col < x1; ++col)
                if ((from[col - x] >> 24) > (to[col] >> 24)) to[col] = from[col - x];
        }
    }
    SDL_Rect from{0, overlap, glyphs->w, glyphs->h - overlap};
    SDL_Rect at{x, y + overlap, from.w, from.h};
    if (from.h > 0) SDL_BlitSurface(glyphs, &from, out, &at);
}

// Draws the block's runs on `out` (ARGB, the block's size and the room below it), cleared first.
void RenderBlock(const TextBlock& block, TextAnchor alignment, SDL_Surface* out) {
    SDL_FillRect(out, nullptr, 0);
    int reached = 0;  // the lowest row the lines before have drawn in
    for (const TextLine& line : block.lines) {
        float lineX = (block.width - line.width) * AnchorAlongX(alignment);
        int lineReached = reached;
        for (const TextRun& run : line.runs) {
            TTF_Font* font = Font::Get(run.style.size, run.style.fontStyle);
            if (!font || run.text.empty()) continue;
            const Color& c = run.style.color;
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(font, run.text.c_str(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
            if (!glyphs) continue;
            const int y = static_cast<int>(std::lround(line.top + line.ascent - TTF_FontAscent(font)));
            PutGlyphs(glyphs, out, static_cast<int>(std::lround(lineX + run.x)), y, reached);
            lineReached = std::max(lineReached, y + glyphs->h);
            SDL_FreeSurface(glyphs);
        }
        reached = lineReached;
    }
}
}  // namespace

void CanvasPainter::SetOwnDrawing(bool on) { gOwnDrawing = on; }
bool CanvasPainter::ownDrawing() { return gOwnDrawing; }

CanvasPainter::CanvasPainter(SDL_Renderer* renderer, bool letterboxed, SDL_Surface* drawnOn)
    : renderer_(renderer), letterboxed_(letterboxed) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        inMemory_ = info.flags & SDL_RENDERER_SOFTWARE;
        // Drawn on in place only where nothing scales the reference screen and the pixels are
        // the 32-bit ones the loops handle.
        if (inMemory_ && !letterboxed_ && drawnOn && drawnOn->format->format == SDL_PIXELFORMAT_ARGB8888)
            drawnOn_ = drawnOn;
        // A letterboxed window scales every draw to its size anyway: copies at reference sizes do not help.
        software_ = !letterboxed_ && inMemory_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
        windowScaled_ = letterboxed_ && inMemory_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
}

void CanvasPainter::SpriteTexture::Destroy() {
    for (Scaled& s : scaled)
        if (s.texture) SDL_DestroyTexture(s.texture);
    scaled.clear();
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}

CanvasPainter::~CanvasPainter() {
    for (auto& [sprite, entry] : sprites_) entry.Destroy();
    for (auto& [id, label] : labels_)
        if (label.texture) SDL_DestroyTexture(label.texture);
}

std::string CanvasPainter::EntryKey(const GraphicEntry& e) {
    std::string key;
    Put(key, e.alpha);
    if (auto* image = dynamic_cast<const Image*>(e.graphic)) {
        key += 'i';
        Put(key, image->drawColor());
        Put(key, image->DrawRect());
        Put(key, image->activeSprite().get());
        Put(key, image->transform()->lossyScale());
    } else if (auto* text = dynamic_cast<const Text*>(e.graphic)) {
        auto* rt = text->rectTransform();
        key += 't';
        if (!rt) return key;
        Put(key, text->tint);
        Put(key, text->color.a);
        Put(key, rt->position());
        Put(key, rt->lossyScale());
        Put(key, rt->rect());
        Put(key, text->alignment);
        key += LabelKey(*text, text->Settings());
        key += '\0';
    }
    return key;
}

bool CanvasPainter::CoversScreen(const GraphicEntry& e) {
    auto* image = dynamic_cast<const Image*>(e.graphic);
    if (!image) return false;
    Color c = image->drawColor();
    if (Byte(c.a * e.alpha) != 255) return false;
    Rect r = image->DrawRect();
    const Vec2 screen = RectTransform::kReferenceSize;
    if (r.x > 0 || r.y > 0 || r.xMax() < screen.x || r.yMax() < screen.y) return false;
    const auto& sprite = image->activeSprite();
    if (!sprite) return true;  // a plain rectangle of opaque colour
    SpriteTexture* entry = TextureFor(sprite);
    return entry && entry->texture && entry->opaque;
}

void CanvasPainter::Paint(const std::vector<GraphicEntry>& entries, Color background,
                          const std::vector<Rect>* only) {
    if (!letterboxed_) DropPicturesNotIn(entries);
    if (windowScaled_) FollowWindowScale();
    own_ = drawnOn_ && gOwnDrawing && !SDL_MUSTLOCK(drawnOn_);
    clip_ = {0, 0, drawnOn_ ? drawnOn_->w : 0, drawnOn_ ? drawnOn_->h : 0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Nothing under the topmost opaque full-screen picture shows (a story screen over a room):
    // drawing starts there, and the background is filled only when no such picture exists.
    size_t first = entries.size();
    while (first > 0 && !CoversScreen(entries[first - 1])) --first;
    bool covered = first > 0;
    if (covered) --first;
    // Where each entry draws, found once for all the regions.
    std::vector<Rect> bounds;
    if (only)
        for (size_t i = first; i < entries.size(); ++i) bounds.push_back(Bounds(entries[i]));
    auto draw = [&](const Rect* region) {
        if (!covered && own_) {
            softblit::Fill(Screen(), clip_, clip_, Byte(background.r), Byte(background.g), Byte(background.b),
                           255, false);
        } else if (!covered) {
            SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b),
                                   255);
            SDL_FRect screen{0, 0, RectTransform::kReferenceSize.x, RectTransform::kReferenceSize.y};
            SDL_RenderFillRectF(renderer_, &screen);
        }
        for (size_t i = first; i < entries.size(); ++i) {
            const GraphicEntry& e = entries[i];
            if (region) {
                // Pictures wholly outside the region would only be clipped away.
                const Rect& b = bounds[i - first];
                if (b.xMax() < region->x || b.x > region->xMax() || b.yMax() < region->y ||
                    b.y > region->yMax())
                    continue;
            }
            if (auto* image = dynamic_cast<const Image*>(e.graphic))
                DrawImage(*image, e.alpha);
            else if (auto* text = dynamic_cast<const Text*>(e.graphic))
                DrawText(*text, e.alpha);
        }
    };
    if (!only) {
        if (letterboxed_) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);  // the letterbox bars
        }
        draw(nullptr);
    } else {
        for (const Rect& area : *only) {
            // Whole pixels around the rectangle, one more each way for filtered edges.
            SDL_FRect r = ToScreen(area.x, area.y, area.xMax(), area.yMax());
            int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
            int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1,
                y1 = static_cast<int>(std::ceil(r.y + r.h)) + 1;
            SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(renderer_, &clip);
            if (drawnOn_)
                clip_ = softblit::Intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, drawnOn_->w, drawnOn_->h});
            Rect region{area.x - 2, area.y - 2, area.width + 4, area.height + 4};
            draw(&region);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (drawnOn_) clip_ = {0, 0, drawnOn_->w, drawnOn_->h};
    }
    SDL_RenderFlush(renderer_);
    ++stats_.frames;
    Sweep();
}

Rect CanvasPainter::Bounds(const GraphicEntry& e) {
    if (auto* image = dynamic_cast<const Image*>(e.graphic)) {
        Rect r = image->DrawRect();
        return r.width > 0 && r.height > 0 ? r : Rect{};
    }
    if (auto* text = dynamic_cast<const Text*>(e.graphic)) {
        if (text->shownText().empty() || !text->rectTransform()) return {};
        Label& label = LabelFor(*text);
        return label.texture ? LabelBounds(*text, label) : Rect{};
    }
    return {};
}

Rect CanvasPainter::LabelBounds(const Text& text, const Label& label) {
    Vec2 origin = text.BlockOrigin(label.size);
    const RectTransform* rt = text.rectTransform();
    Vec3 pivot = rt->position();
    Vec3 scale = rt->lossyScale();
    float x0 = pivot.x + origin.x * scale.x, x1 = pivot.x + (origin.x + label.size.x) * scale.x;
    float y0 = pivot.y + (origin.y - label.below) * scale.y,
          y1 = pivot.y + (origin.y + label.size.y) * scale.y;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

void CanvasPainter::DropPicturesNotIn(const std::vector<GraphicEntry>& entries) {
    // A screen painted only now and then (screenshots) keeps what is on it and nothing else: the
    // last picture's sprites that this one does not show go before its own are decoded, so two
    // scenes' pictures are never held at once.
    std::unordered_set<const Sprite*> shown;
    for (const GraphicEntry& e : entries)
        if (auto* image = dynamic_cast<const Image*>(e.graphic))
            if (image->activeSprite()) shown.insert(image->activeSprite().get());
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (shown.count(it->first)) {
            ++it;
            continue;
        }
        it->second.Destroy();
        it = sprites_.erase(it);
    }
}

void CanvasPainter::DrawImage(const Image& image, float alpha) {
    Color c = image.drawColor();
    float a = c.a * alpha;
    if (a <= 0) return;
    Rect r = image.DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    SDL_FRect dst = ToScreen(r.x, r.y, r.xMax(), r.yMax());
    const Vec2 screen = RectTransform::kReferenceSize;
    // Wholly off the screen (an item strip's far cells): nothing to draw.
    if (dst.x >= screen.x || dst.y >= screen.y || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return;
    const auto& sprite = image.activeSprite();
    SpriteTexture* entry = sprite ? TextureFor(sprite) : nullptr;
    // A picture refused or undecodable, or still on its way, leaves its place empty rather than
    // a blank card.
    if (sprite && (sprite->failed() || (entry && entry->arriving))) return;
    if (SDL_Texture* texture = entry ? entry->texture : nullptr) {
        Vec3 scale = image.transform()->lossyScale();
        int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
        // Drawn in place, a picture is scaled as it is drawn: a copy at another size is made only
        // once it is drawn at that size again (not for each width of a sweeping beam).
        if (software_ && !flip)
            if (SDL_Texture* scaled =
                    ScaledFor(*entry, static_cast<int>(dst.w), static_cast<int>(dst.h), !own_))
                texture = scaled;
        // A window at most the reference size holds a picture drawn at another size again also
        // at the pixels it is drawn at (the sizes the renderer arrives at).
        if (windowScaled_ && !flip && heldScaleX_ <= 1 && heldScaleY_ <= 1)
            if (SDL_Texture* scaled = ScaledFor(*entry, static_cast<int>(dst.w * heldScaleX_),
                                                static_cast<int>(dst.h * heldScaleY_), false))
                texture = scaled;
        // An opaque picture drawn unfaded is a plain copy: blending it would change no pixel.
        const bool blend = !(entry->opaque && Byte(a) == 255);
        const auto mode = blend ? softblit::Look::Mode::Blend : softblit::Look::Mode::Copy;
        if (own_ && !flip && DrawOwn(texture, dst, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(a), mode})) {
            ++stats_.images;
            return;
        }
        SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(texture, Byte(a));
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // The software renderer's Ex path handles rotation and is several times slower; use it only to flip.
        if (flip)
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        else if (windowScaled_)
            CopyScaled(texture, dst);
        else
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    } else if (own_) {
        // The renderer's whole pixels for a rectangle: cut towards zero, at least one each way.
        softblit::Box to{static_cast<int>(dst.x), static_cast<int>(dst.y),
                         std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
        SDL_RenderFlush(renderer_);
        softblit::Fill(Screen(), to, clip_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(a), Byte(a) != 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, Byte(a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(a));
        SDL_RenderFillRectF(renderer_, &dst);
    }
    ++stats_.images;
}

softblit::Pixels CanvasPainter::Screen() const {
    return {static_cast<uint32_t*>(drawnOn_->pixels), drawnOn_->w, drawnOn_->h, drawnOn_->pitch / 4};
}

bool CanvasPainter::DrawOwn(SDL_Texture* texture, const SDL_FRect& dst, const softblit::Look& look) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    // A software renderer's streaming texture locks in place: its pixels are the picture it
    // holds (other textures do not lock, and are drawn by the renderer).
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);  // what the renderer still has to draw goes under this
    // The renderer's whole pixels for the rectangle: each edge cut towards zero.
    softblit::Box to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
    softblit::Draw({static_cast<uint32_t*>(pixels), w, h, pitch / 4}, Screen(), to, clip_, look, &scratch_);
    SDL_UnlockTexture(texture);
    return true;
}

void CanvasPainter::DrawText(const Text& text, float alpha) {
    Color tint = text.tint;
    float a = text.color.a * tint.a * alpha;
    if (a <= 0 || text.shownText().empty()) return;
    if (!text.rectTransform()) return;
    Label& label = LabelFor(text);
    if (!label.texture) return;
    Rect r = LabelBounds(text, label);
    SDL_FRect dst = ToScreen(r.x, r.y, r.xMax(), r.yMax());
    if (own_ && DrawOwn(label.texture, dst, {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(a)})) {
        ++stats_.labels;
        return;
    }
    SDL_SetTextureColorMod(label.texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(label.texture, Byte(a));
    if (windowScaled_)
        CopyScaled(label.texture, dst);
    else
        SDL_RenderCopyF(renderer_, label.texture, nullptr, &dst);
    ++stats_.labels;
}

CanvasPainter::SpriteTexture* CanvasPainter::TextureFor(const std::shared_ptr<Sprite>& sprite) {
    SpriteTexture& entry = sprites_[sprite.get()];
    entry.lastUsed = stats_.frames;
    bool same =
        !entry.sprite.owner_before(sprite) && !sprite.owner_before(entry.sprite) && !entry.sprite.expired();
    // A picture whose file is on its way has no texture yet: it is made again once it arrives.
    if (same && !entry.arriving) return &entry;
    entry.Destroy();
    entry.sprite = sprite;
    entry.opaque = false;
    entry.arriving = sprite->arriving();
    if (entry.arriving) return &entry;
    // Held at the window's scale: a picture decoded from its file is scaled as its rows arrive.
    const bool reduce = windowScaled_ && (heldScaleX_ < 1 || heldScaleY_ < 1);
    bool reduced = false;
    if (sprite->decodesInBands()) {
        // Decoded straight into the texture, a band at a time: no whole decoded copy besides it.
        SDL_Texture* texture = nullptr;
        std::optional<softblit::BandScaler> scaler;
        int width = 0;  // of the picture decoded, each row's pixels
        bool ok = sprite->ReadRows(
            [&](int w, int h) {
                width = w;
                if (reduce && inMemory_ && gOwnDrawing) {
                    const int rw = std::max(1, static_cast<int>(w * heldScaleX_)),
                              rh = std::max(1, static_cast<int>(h * heldScaleY_));
                    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, rw, rh);
                    void* pixels = nullptr;
                    int pitch = 0;
                    // A software renderer's streaming texture locks in place, to be written until unlocked.
                    if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
                        scaler.emplace(w, h,
                                       softblit::Pixels{static_cast<uint32_t*>(pixels), rw, rh, pitch / 4});
                        reduced = true;
                        return true;
                    }
                    if (texture) SDL_DestroyTexture(texture);
                }
                // In memory, streaming: its pixels can be read in place to be drawn.
                texture = SDL_CreateTexture(
                    renderer_, SDL_PIXELFORMAT_ARGB8888,
                    inMemory_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
                return texture != nullptr;
            },
            [&](int y, const uint32_t* pixels, int count) {
                if (scaler) return scaler->Rows(y, pixels, count, width);
                SDL_Rect band{0, y, width, count};
                SDL_UpdateTexture(texture, &band, pixels, width * 4);
            });
        if (scaler) SDL_UnlockTexture(texture);
        if (!ok && texture) SDL_DestroyTexture(texture);
        if (ok) entry.texture = texture;
    } else if (SDL_Surface* pixels = sprite->Pixels()) {
        if (inMemory_ && pixels->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(pixels)) {
            entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
            if (entry.texture) SDL_UpdateTexture(entry.texture, nullptr, pixels->pixels, pixels->pitch);
        } else {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
        }
    }
    if (entry.texture && reduce && !reduced) {
        int tw = 0, th = 0;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &tw, &th);
        int w = std::max(1, static_cast<int>(tw * heldScaleX_)),
            h = std::max(1, static_cast<int>(th * heldScaleY_));
        if (SDL_Texture* reduced = Resized(entry.texture, w, h)) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = reduced;
        }
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        entry.opaque = sprite->opaque();
        ++stats_.spriteTexturesMade;
        // The texture holds the pixels now; one copy is enough.
        sprite->ReleasePixels();
    }
    return &entry;
}

void CanvasPainter::CopyScaled(SDL_Texture* texture, const SDL_FRect& dst) {
    const Vec2 screen = RectTransform::kReferenceSize;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const bool scaled =
        static_cast<int>(dst.w * heldScaleX_) != tw || static_cast<int>(dst.h * heldScaleY_) != th;
    const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= screen.x && dst.y + dst.h <= screen.y;
    if (!scaled || inside || tw <= 0 || th <= 0 || dst.w <= 0 || dst.h <= 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // The software renderer scales a picture reaching past the screen whole into a temporary
    // picture before clipping it: scale only the texels on the screen, one more each way for
    // the filter, placed where they fall in the whole.
    const float perX = dst.w / static_cast<float>(tw), perY = dst.h / static_cast<float>(th);
    int s0 = std::max(0, static_cast<int>(std::floor((std::max(0.0f, dst.x) - dst.x) / perX)) - 1);
    int s1 =
        std::min(tw, static_cast<int>(std::ceil((std::min(screen.x, dst.x + dst.w) - dst.x) / perX)) + 1);
    int t0 = std::max(0, static_cast<int>(std::floor((std::max(0.0f, dst.y) - dst.y) / perY)) - 1);
    int t1 =
        std::min(th, static_cast<int>(std::ceil((std::min(screen.y, dst.y + dst.h) - dst.y) / perY)) + 1);
    if (s1 <= s0 || t1 <= t0) return;
    SDL_Rect src{s0, t0, s1 - s0, t1 - t0};
    SDL_FRect part{dst.x + s0 * perX, dst.y + t0 * perY, (s1 - s0) * perX, (t1 - t0) * perY};
    SDL_RenderCopyF(renderer_, texture, &src, &part);
}

SDL_Texture* CanvasPainter::ScaledFor(SpriteTexture& entry, int w, int h, bool once) {
    int tw = 0, th = 0;
    if (w <= 0 || h <= 0 || SDL_QueryTexture(entry.texture, nullptr, nullptr, &tw, &th) != 0) return nullptr;
    if (tw == w && th == h) return nullptr;  // drawn at its own size already
    SpriteTexture::Scaled* found = nullptr;
    for (auto& s : entry.scaled)
        if (s.w == w && s.h == h) found = &s;
    if (found && (found->texture || found->lastUsed == stats_.frames)) {
        found->lastUsed = stats_.frames;
        return found->texture;
    }
    if (!found && !once) {
        // Asked for the first time: noted, drawn scaled. A picture going through sizes (a
        // transition's zoom, a button's press) would otherwise leave a copy at each.
        size_t waiting = 0;
        for (const auto& s : entry.scaled) waiting += s.texture ? 0 : 1;
        if (waiting >= kSizesNoted) return nullptr;
        entry.scaled.push_back({w, h, nullptr, stats_.frames});
        return nullptr;
    }
    SDL_Texture* made = Resized(entry.texture, w, h);
    if (!made) return nullptr;
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    if (found) {
        found->texture = made;
        found->lastUsed = stats_.frames;
    } else {
        entry.scaled.push_back({w, h, made, stats_.frames});
    }
    return made;
}

SDL_Texture* CanvasPainter::Resized(SDL_Texture* texture, int w, int h) {
    void* from = nullptr;
    int fromPitch = 0, tw = 0, th = 0;
    Uint32 format = 0;
    if (inMemory_ && gOwnDrawing && SDL_QueryTexture(texture, &format, nullptr, &tw, &th) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockTexture(texture, nullptr, &from, &fromPitch) == 0) {
        // Scaled in memory with the renderer's own filter, into a texture that can be drawn in place.
        SDL_Texture* made =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* to = nullptr;
        int toPitch = 0;
        if (made && SDL_LockTexture(made, nullptr, &to, &toPitch) == 0) {
            softblit::Look copy;
            copy.mode = softblit::Look::Mode::Copy;
            softblit::Draw({static_cast<uint32_t*>(from), tw, th, fromPitch / 4},
                           {static_cast<uint32_t*>(to), w, h, toPitch / 4}, {0, 0, w, h}, {0, 0, w, h}, copy,
                           &scratch_);
            SDL_UnlockTexture(made);
        } else if (made) {
            SDL_DestroyTexture(made);
            made = nullptr;
        }
        SDL_UnlockTexture(texture);
        return made;
    }
    // Made by the renderer itself, a plain linear-filtered copy: the same pixels a scaled draw
    // would blend from.
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    bool ok = SDL_SetRenderTarget(renderer_, made) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        ok = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
        SDL_SetRenderTarget(renderer_, previous);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    if (!ok) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    return made;
}

void CanvasPainter::FollowWindowScale() {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (sx == heldScaleX_ && sy == heldScaleY_) return;
    // Made again from their sprites at the new scale as they are next drawn.
    for (auto& [sprite, entry] : sprites_) entry.Destroy();
    sprites_.clear();
    for (auto& [id, label] : labels_)
        if (label.texture) SDL_DestroyTexture(label.texture);
    labels_.clear();
    heldScaleX_ = sx;
    heldScaleY_ = sy;
}

CanvasPainter::Label& CanvasPainter::LabelFor(const Text& text) {
    Label& label = labels_[text.GetInstanceID()];
    label.lastUsed = stats_.frames;
    TextSettings settings = text.Settings();
    std::string key = LabelKey(text, settings);
    if (label.life && label.key == key) return label;
    if (label.texture) SDL_DestroyTexture(label.texture);
    label.life = text.life();
    label.key = std::move(key);
    label.texture = nullptr;
    label.size = {};
    TextBlock block = TextLayout::Layout(text.shownText(), settings);
    int w = static_cast<int>(std::ceil(block.width)), h = static_cast<int>(std::ceil(block.height));
    const int below = w > 0 && h > 0 ? BelowLastLine(block) : 0;
    h += below;
    if (w > 0 && h > 0) {
        if (inMemory_) {
            // A software renderer's texture is a picture in memory: the runs are drawn straight
            // into it, with no second copy of a long block (a credits roll) made on the way.
            label.texture =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            SDL_Surface* surface = nullptr;
            if (label.texture && SDL_LockTextureToSurface(label.texture, nullptr, &surface) == 0) {
                RenderBlock(block, text.alignment, surface);
                SDL_UnlockTexture(label.texture);
            } else if (label.texture) {
                SDL_DestroyTexture(label.texture);
                label.texture = nullptr;
            }
        } else if (SDL_Surface* surface =
                       SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            RenderBlock(block, text.alignment, surface);
            label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (label.texture && windowScaled_ && (heldScaleX_ < 1 || heldScaleY_ < 1)) {
            // Held at the window's scale like the pictures; its laid-out size still places it.
            int rw = std::max(1, static_cast<int>(w * heldScaleX_)),
                rh = std::max(1, static_cast<int>(h * heldScaleY_));
            if (SDL_Texture* reduced = Resized(label.texture, rw, rh)) {
                SDL_DestroyTexture(label.texture);
                label.texture = reduced;
            }
        }
        if (label.texture) {
            label.size = {static_cast<float>(w), static_cast<float>(h - below)};
            label.below = static_cast<float>(below);
            SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
        }
    }
    ++stats_.textTexturesMade;
    return label;
}

void CanvasPainter::Sweep() {
    // Pictures of sprites no one holds (a scene unloaded) go at once; labels are looked at less often.
    const int64_t idle = letterboxed_ ? kSpriteIdleWindow : kSpriteIdleHeadless;
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        bool dead = it->second.sprite.expired() || stats_.frames - it->second.lastUsed > idle;
        if (dead) {
            it->second.Destroy();
            it = sprites_.erase(it);
            continue;
        }
        auto& scaled = it->second.scaled;
        for (size_t i = 0; i < scaled.size();)
            if (stats_.frames - scaled[i].lastUsed > idle) {
                if (scaled[i].texture) SDL_DestroyTexture(scaled[i].texture);
                scaled[i] = scaled.back();
                scaled.pop_back();
            } else {
                ++i;
            }
        ++it;
    }
    // Labels of destroyed texts go at once too (a screen painted only for screenshots would
    // otherwise keep every scene's labels); unused ones are looked at less often.
    const bool idleCheck = stats_.frames % kSweepEvery == 0 || labels_.size() >= kLabelsBeforeSweep;
    for (auto it = labels_.begin(); it != labels_.end();) {
        bool dead = !it->second.life || !it->second.life->alive ||
                    (idleCheck && stats_.frames - it->second.lastUsed > kLabelIdle);
        if (dead && it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = dead ? labels_.erase(it) : std::next(it);
    }
}

}  // namespace gh
