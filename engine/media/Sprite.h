#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/MediaRef.h"
#include "engine/object/Fields.h"

struct SDL_Surface;

namespace gh {

// A picture from the content folder: scene files name it "items/key" for images/items/key.png.
// The size is read from the file at once; the pixels are decoded when first drawn.
class Sprite {
  public:
    std::string name;  // file name without extension
    std::string path;  // content path of the PNG
    Vec2 size;         // in pixels (= reference units at native size)

    // Cached per content path; throws ContentError when the picture does not exist.
    static std::shared_ptr<Sprite> Load(const std::string& ref);
    // A sprite made in code with no pixels: it draws as a plain rectangle of the image's colour.
    static std::shared_ptr<Sprite> Make(const std::string& name, Vec2 size);
    // A sprite from pixels made in code: `rgba` holds width * height pixels, 4 bytes each (R, G,
    // B, A), rows from the top.
    static std::shared_ptr<Sprite> FromPixels(const std::string& name, int width, int height,
                                              const unsigned char* rgba);
    // A sprite decoded from the bytes of a PNG file (an asset package's entry); nullptr when the
    // bytes are not a picture (logged).
    static std::shared_ptr<Sprite> FromEncoded(const std::string& name, const std::string& bytes);
    static void ClearCache();

    // The decoded picture (32-bit ARGB), loaded from the file on first use; nullptr when the
    // sprite has no pixels or the file cannot be decoded (logged once).
    SDL_Surface* Pixels() const;

  private:
    mutable std::shared_ptr<SDL_Surface> pixels_;
    mutable bool decodeFailed_ = false;
};

template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static void Read(const Json& j, std::shared_ptr<Sprite>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<Sprite>& v, WriteContext&);
};
}  // namespace gh
