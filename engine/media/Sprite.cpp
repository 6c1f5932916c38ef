#include "engine/media/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/media/PngCodec.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ContentWatch.h"

namespace gh {

namespace {
// Weak: a picture lives as long as a loaded scene, a persistent object or a caller holds it.
std::unordered_map<std::string, std::weak_ptr<Sprite>>& SpriteCache() {
    static std::unordered_map<std::string, std::weak_ptr<Sprite>> cache;
    return cache;
}
GH_STATIC_RESET([] { SpriteCache().clear(); });

// Width and height from the PNG header (IHDR follows the 8-byte signature).
bool ReadPngSize(const std::filesystem::path& file, Vec2& size) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    auto be32 = [&](int o) {
        return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) |
               uint32_t(h[o + 3]);
    };
    size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return true;
}
}  // namespace

std::string MediaRef(const std::string& path, const char* folder) {
    std::string p = path;
    std::string prefix = std::string(folder) + "/";
    if (p.rfind(prefix, 0) == 0) p = p.substr(prefix.size());
    auto dot = p.rfind('.');
    if (dot != std::string::npos && p.find('/', dot) == std::string::npos) p = p.substr(0, dot);
    return p;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& ref) {
    auto& cache = SpriteCache();
    if (auto it = cache.find(ref); it != cache.end()) {
        if (auto alive = it->second.lock()) {
            ContentWatch::Note(alive->path);
            return alive;
        }
    }
    // Entries of pictures gone are dropped now and then, so the table does not grow with them.
    if (cache.size() > 256) std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    std::string path = "images/" + ref + ".png";
    auto file = ContentPath::Resolve(path);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = MediaStem(ref);
    sprite->path = path;
    if (!ReadPngSize(file, sprite->size))
        throw ContentError("picture \"" + ref + "\" not found (" + path + ")");
    ContentWatch::Note(path);
    cache[ref] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Make(const std::string& name, Vec2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = size;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(const std::string& name, int width, int height,
                                           const unsigned char* rgba) {
    auto sprite = Make(name, {static_cast<float>(width), static_cast<float>(height)});
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return sprite;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
            row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    sprite->pixels_.reset(s, SDL_FreeSurface);
    sprite->NoteOpacity();
    return sprite;
}

void Sprite::NoteOpacity() const {
    SDL_Surface* s = pixels_.get();
    if (!s) return;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(s->pixels) + y * s->pitch);
        uint32_t all = 0xFF000000u;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        opaque = all == 0xFF000000u;
    }
    opaque_ = opaque ? 1 : 0;
}

bool Sprite::ReadFileRows(const std::function<bool(int, int)>& begin,
                          const std::function<void(int, const uint32_t*, int)>& rows) const {
    if (path.empty() || decodeFailed_) return false;
    bool opaque = false;
    std::string error;
    if (Png::Read(ContentPath::Resolve(path), begin, rows, &opaque, &error)) {
        opaque_ = opaque ? 1 : 0;
        return true;
    }
    decodeFailed_ = true;
    Log::Error("cannot decode picture " + path + ": " + error);
    return false;
}

void Sprite::ReleasePixels() const {
    if (!path.empty() && pixels_) pixels_.reset();
}

SDL_Surface* Sprite::Pixels() const {
    if (pixels_ || decodeFailed_ || path.empty()) return pixels_.get();
    std::string file = ContentPath::Resolve(path).string();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!argb) {
        decodeFailed_ = true;
        Log::Error("cannot decode picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    pixels_.reset(argb, SDL_FreeSurface);
    NoteOpacity();
    return argb;
}

std::shared_ptr<Sprite> Sprite::FromEncoded(const std::string& name, const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!argb) {
        Log::Error("cannot decode picture " + name + ": " + IMG_GetError());
        return nullptr;
    }
    auto sprite = Make(name, {static_cast<float>(argb->w), static_cast<float>(argb->h)});
    sprite->pixels_.reset(argb, SDL_FreeSurface);
    return sprite;
}

void Sprite::ClearCache() { SpriteCache().clear(); }

void FieldTraits<std::shared_ptr<Sprite>>::Read(const Json& j, std::shared_ptr<Sprite>& v, ReadContext& ctx) {
    ReadMedia(j, v, ctx);
}
Json FieldTraits<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, WriteContext&) {
    if (!v || v->path.empty()) return nullptr;
    return MediaRef(v->path, "images");
}
}  // namespace gh
