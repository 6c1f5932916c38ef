#include "engine/backend/headless/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/ui/RectTransform.h"

namespace gh {

SoftwareTarget::~SoftwareTarget() {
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
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface_, file.string().c_str()) == 0) return true;
    if (error) *error = IMG_GetError();
    return false;
}

}  // namespace gh
