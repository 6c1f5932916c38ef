/*
 * Loads PNG pictures and decodes them when their pixels are needed. Load takes the size from the
 * file's header and shares one sprite per ref through a table of weak pointers. Pixels builds a
 * whole surface by running ReadRows, while a drawing side that keeps its own copy can call
 * ReadRows directly. ReadRows records whether the picture is opaque and whether decoding failed,
 * and a failure is final for that sprite. ReleasePixels drops only what ReadRows can produce
 * again.
 */
#include "engine/media/Sprite.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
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
bool ReadPngSize(const std::filesystem::path& file, uint32_t& width, uint32_t& height) {
    // The 24 bytes are the signature (8), the chunk's length (4) and type (4), then width (4) and
    // height (4), so the sizes start at 16 and 20. A shorter file fails the read.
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
    width = be32(16);
    height = be32(20);
    return true;
}
}  // namespace

// Turns a content path into the ref scene files use: with folder "images", "images/items/key.png"
// gives "items/key". A dot with a slash after it belongs to a folder name, so "v1.2/key" is left
// whole.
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
    uint32_t w = 0, h = 0;
    // While the file is on its way there is no header to rely on, so the size comes from the
    // arriving entry.
    if (const ContentPath::ArrivingFile* arriving = ContentPath::FindArriving(path)) {
        w = arriving->width;
        h = arriving->height;
    } else if (!ReadPngSize(file, w, h)) {
        throw ContentError("picture \"" + ref + "\" not found (" + path + ")");
    }
    // A few bytes can declare gigabytes of pixels: such a picture is never decoded, and takes no
    // room either (an element sized to it would cover, and block, the whole screen).
    if (std::string why = Png::CheckSize(w, h); !why.empty()) {
        Log::Error("picture " + path + " is refused: " + why);
        // The refused sprite is still cached and returned, so as long as it is held, further loads
        // share it without logging again.
        sprite->decodeFailed_ = true;
    } else {
        sprite->size = {static_cast<float>(w), static_cast<float>(h)};
    }
    ContentWatch::Note(path);
    // Reached only when nothing threw, so a missing picture leaves no entry and the next Load
    // looks for the file again.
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
        // Rows are stepped by pitch, since SDL may pad them, while the source is packed. Bytes 10
        // 20 30 FF (R, G, B, A) become 0xFF102030.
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
        // ANDing a row keeps an alpha bit only where every pixel has it: alphas FF and 80 leave
        // 0x80000000, so the row is not opaque and the outer loop stops.
        uint32_t all = 0xFF000000u;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        opaque = all == 0xFF000000u;
    }
    opaque_ = opaque ? 1 : 0;
}

bool Sprite::ReadRows(const std::function<bool(int, int)>& begin,
                      const std::function<void(int, const uint32_t*, int)>& rows) const {
    // An arriving file gives false without being marked as failed, so a later call tries again
    // once the file is there.
    if ((path.empty() && !encoded_) || decodeFailed_ || arriving()) return false;
    bool opaque = false;
    std::string error;
    bool ok = encoded_ ? Png::Read(std::string_view(*encoded_), begin, rows, &opaque, &error)
                       : Png::Read(ContentPath::Resolve(path), begin, rows, &opaque, &error);
    if (ok) {
        opaque_ = opaque ? 1 : 0;
        return true;
    }
    // Set for good: later calls return at the top, which keeps the log to a single line per
    // sprite.
    decodeFailed_ = true;
    Log::Error("cannot decode picture " +
               (!path.empty()      ? path
                : !origin_.empty() ? origin_
                                   : name) +
               ": " + error);
    return false;
}

bool Sprite::arriving() const { return !encoded_ && !path.empty() && ContentPath::FindArriving(path); }

// Pixels made by FromPixels have neither path nor bytes to be decoded from again, so they are
// kept. A surface pointer got earlier from Pixels is not owned by its caller and dangles once the
// copy is released.
void Sprite::ReleasePixels() const {
    if ((!path.empty() || encoded_) && pixels_) pixels_.reset();
}

SDL_Surface* Sprite::Pixels() const {
    if (pixels_ || decodeFailed_ || (path.empty() && !encoded_)) return pixels_.get();
    SDL_Surface* argb = nullptr;
    bool ok = ReadRows(
        [&](int w, int h) {
            argb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            return argb != nullptr;
        },
        [&](int y, const uint32_t* pixels, int count) {
            for (int i = 0; i < count; ++i)
                std::memcpy(
                    static_cast<unsigned char*>(argb->pixels) + static_cast<size_t>(y + i) * argb->pitch,
                    pixels + static_cast<size_t>(i) * argb->w, static_cast<size_t>(argb->w) * 4);
        });
    // Decoding can fail after the surface was made, and no shared pointer owns it yet, so it is
    // freed by hand.
    if (!ok) {
        if (argb) SDL_FreeSurface(argb);
        return nullptr;
    }
    pixels_.reset(argb, SDL_FreeSurface);
    return argb;
}

std::shared_ptr<Sprite> Sprite::FromEncoded(const std::string& name, const std::string& bytes,
                                            const std::string& origin) {
    const std::string& shown = origin.empty() ? name : origin;
    int w = 0, h = 0;
    if (!Png::ReadSize(bytes, &w, &h)) {
        Log::Error("cannot decode picture " + shown + ": not a PNG picture");
        return nullptr;
    }
    if (std::string why = Png::CheckSize(static_cast<uint64_t>(w), static_cast<uint64_t>(h)); !why.empty()) {
        Log::Error("picture " + shown + " is refused: " + why);
        return nullptr;
    }
    // Kept encoded (a fraction of the decoded size) and decoded when drawn, like a file.
    auto sprite = Make(name, {static_cast<float>(w), static_cast<float>(h)});
    sprite->encoded_ = std::make_shared<const std::string>(bytes);
    sprite->origin_ = origin;
    return sprite;
}

// Forgets the weak entries only: sprites still held stay valid, but the next Load of the same ref
// makes a separate one.
void Sprite::ClearCache() { SpriteCache().clear(); }

void FieldTraits<std::shared_ptr<Sprite>>::Read(const Json& j, std::shared_ptr<Sprite>& v, ReadContext& ctx) {
    ReadMedia(j, v, ctx);
}
Json FieldTraits<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, WriteContext&) {
    // Sprites made in code or from encoded bytes have no path to name, so they are written as
    // null.
    if (!v || v->path.empty()) return nullptr;
    return MediaRef(v->path, "images");
}
}  // namespace gh
