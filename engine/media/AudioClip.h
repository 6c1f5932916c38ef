#pragma once
#include <memory>
#include <string>

#include "engine/object/Fields.h"

namespace gh {

// A sound from the content folder: scene files name it "se/click" for sounds/se/click.ogg or .wav.
class AudioClip {
  public:
    std::string name;
    std::string path;  // content path of the OGG or WAV file
    // Length in seconds, read from the file's headers when first asked (0 when unknown).
    double length() const;

    static std::shared_ptr<AudioClip> Load(const std::string& ref);
    static std::shared_ptr<AudioClip> Make(const std::string& name, double lengthSeconds);
    // A clip over the bytes of an OGG, WAV or MP3 file held in memory (an asset package's entry).
    static std::shared_ptr<AudioClip> FromEncoded(const std::string& name, std::string bytes);
    static void ClearCache();

    mutable double length_ = -1;
    std::shared_ptr<const std::string> encoded;  // the file's bytes when the clip has no path
    std::shared_ptr<void> samples;               // decoded sound, owned by the mixer that plays it
};

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<AudioClip>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<AudioClip>& v, WriteContext&);
    static FieldInfo Describe() {
        FieldInfo info;
        info.type = "sound clip (a path under sounds/, as \"se/decide\")";
        info.schema = {{"type", Json::array({"string", "null"})}};
        return info;
    }
};

}  // namespace gh
