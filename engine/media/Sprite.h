#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Fields.h"

namespace gh {

// A picture from the content folder: scene files name it "items/key" for images/items/key.png.
// Pixels are loaded by the renderer on first draw; the size is read from the file at once.
class Sprite {
  public:
    std::string name;  // file name without extension
    std::string path;  // content path of the PNG
    Vec2 size;         // in pixels (= reference units at native size)

    // Cached per content path; throws ContentError when the picture does not exist.
    static std::shared_ptr<Sprite> Load(const std::string& ref);
    // A sprite made in code (tests, generated pictures) with no file behind it.
    static std::shared_ptr<Sprite> Make(const std::string& name, Vec2 size);
    static void ClearCache();

    // Renderer-owned pixel data (decoded surface); opaque here.
    std::shared_ptr<void> pixels;
};

class AudioClip {
  public:
    std::string name;
    std::string path;  // content path of the OGG or WAV file
    // Length in seconds (decoded lazily from the file when first asked).
    double length() const;

    static std::shared_ptr<AudioClip> Load(const std::string& ref);
    static std::shared_ptr<AudioClip> Make(const std::string& name, double lengthSeconds);
    static void ClearCache();

    mutable double length_ = -1;
    std::shared_ptr<void> samples;  // mixer-owned decoded data
};

// A text file from the content folder: "macros/opening" is macros/opening.txt.
class TextAsset {
  public:
    std::string name;
    std::string path;
    std::string text;

    static std::shared_ptr<TextAsset> Load(const std::string& ref);
};

template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static void Read(const Json& j, std::shared_ptr<Sprite>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<Sprite>& v, WriteContext&);
};
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<AudioClip>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<AudioClip>& v, WriteContext&);
};
template <>
struct FieldTraits<std::shared_ptr<TextAsset>> {
    static void Read(const Json& j, std::shared_ptr<TextAsset>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<TextAsset>& v, WriteContext&);
};

// The reference text a field writes back for a content path ("images/items/key.png" -> "items/key").
std::string MediaRef(const std::string& path, const char* folder);

}  // namespace gh
