#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/MediaRef.h"
#include "engine/object/Fields.h"

struct SDL_Surface;

namespace gh {

// A picture from the content folder: scene files name it "items/key" for images/items/key.png.
// The size is read from the file at once; the pixels are decoded when first drawn. Once the
// drawing side holds its own copy it lets the decoded one go (a file can be decoded again), and a
// picture nothing refers to any more leaves memory.
class Sprite {
  public:
    std::string name;  // file name without extension
    std::string path;  // content path of the PNG
    Vec2 size;         // in pixels (= reference units at native size)

    // Shared per content path while anything holds it; throws ContentError when the picture does
    // not exist. A picture whose declared size passes Png::DecodeLimits() is refused (logged): it
    // is never decoded, has size 0 x 0 and draws nothing.
    static std::shared_ptr<Sprite> Load(const std::string& ref);
    // A sprite made in code with no pixels: it draws as a plain rectangle of the image's colour.
    static std::shared_ptr<Sprite> Make(const std::string& name, Vec2 size);
    // A sprite from pixels made in code: `rgba` holds width * height pixels, 4 bytes each (R, G,
    // B, A), rows from the top.
    static std::shared_ptr<Sprite> FromPixels(const std::string& name, int width, int height,
                                              const unsigned char* rgba);
    // A sprite from the bytes of a PNG file (an asset package's entry), held encoded and decoded
    // when drawn, as a file is; nullptr when the bytes are not a PNG picture or its declared size
    // passes Png::DecodeLimits() (logged, naming `origin` when given, else `name`).
    static std::shared_ptr<Sprite> FromEncoded(const std::string& name, const std::string& bytes,
                                               const std::string& origin = {});
    static void ClearCache();

    // The decoded picture (32-bit ARGB), decoded from the file or the encoded bytes on first use;
    // nullptr when the sprite has no pixels or they cannot be decoded (logged once).
    SDL_Surface* Pixels() const;
    // True when the pixels come from a file or encoded bytes and are not held decoded: ReadRows
    // can then fill the drawing side's copy directly.
    bool decodesInBands() const { return (!path.empty() || encoded_) && !pixels_ && !decodeFailed_; }
    // Decodes the file or the bytes band by band: `begin(width, height)`, then
    // `rows(firstRow, pixels, count)` with 32-bit ARGB rows from the top. False when it cannot be
    // decoded (logged once).
    bool ReadRows(const std::function<bool(int, int)>& begin,
                  const std::function<void(int, const uint32_t*, int)>& rows) const;
    // Lets the decoded copy go when it can be decoded again from its file or bytes (the drawing
    // side has its own); pixels made in code stay.
    void ReleasePixels() const;
    // True when every pixel is fully opaque (known once decoded), so it can be drawn without
    // blending.
    bool opaque() const { return opaque_ == 1; }
    // True once the picture was refused or its pixels proved undecodable: it draws nothing (not
    // even the plain rectangle of a sprite made without pixels).
    bool failed() const { return decodeFailed_; }
    // True while its file is still on its way (ContentPath::Expect): it draws nothing until then.
    bool arriving() const;

  private:
    mutable std::shared_ptr<SDL_Surface> pixels_;
    std::shared_ptr<const std::string> encoded_;  // a package's PNG bytes
    std::string origin_;                          // where encoded bytes came from, for log lines
    mutable bool decodeFailed_ = false;
    mutable signed char opaque_ = -1;  // unknown until decoded
    void NoteOpacity() const;
};

template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static void Read(const Json& j, std::shared_ptr<Sprite>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<Sprite>& v, WriteContext&);
    static FieldInfo Describe() {
        FieldInfo info;
        info.type = "picture (a path under images/, as \"items/key\")";
        info.schema = {{"type", Json::array({"string", "null"})}};
        return info;
    }
};
}  // namespace gh
