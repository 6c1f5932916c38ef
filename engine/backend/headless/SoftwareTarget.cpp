/*
 * Pairs a surface of the reference size with a software renderer that draws into it, then hands
 * its pixels to the PNG writer; Create must succeed before SavePng, which reads the surface
 * unchecked.
 */
#include "engine/backend/headless/SoftwareTarget.h"

#include <SDL.h>

#include "engine/media/PngCodec.h"
#include "engine/ui/RectTransform.h"

namespace gh {

SoftwareTarget::~SoftwareTarget() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareTarget::Create(std::string* error) {
    int w = static_cast<int>(RectTransform::kReferenceSize.x),
        h = static_cast<int>(RectTransform::kReferenceSize.y);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) return true;
    if (error) *error = SDL_GetError();
    return false;
}

bool SoftwareTarget::SavePng(const std::filesystem::path& file, std::string* error) const {
    // Taking an error code keeps a folder failure from throwing.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    // Pitch counts bytes and a pixel takes four, so a 4320-byte row is passed as 1080 pixels.
    bool ok = Png::Write(file, static_cast<const uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                         surface_->pitch / 4, error);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return ok;
}

}  // namespace gh
