#pragma once
// What the media types (pictures, sounds, text files) share: how a content path is written back
// and how a field names its file.
#include <string>

#include "engine/core/ContentError.h"
#include "engine/object/Fields.h"

namespace gh {

// The reference text a field writes back for a content path ("images/items/key.png" -> "items/key").
std::string MediaRef(const std::string& path, const char* folder);

// The file name of a reference without its folders: "items/key" -> "key".
inline std::string MediaStem(const std::string& ref) {
    auto slash = ref.rfind('/');
    return slash == std::string::npos ? ref : ref.substr(slash + 1);
}

// Reads a media field: null or "" is none, else T::Load(ref); a missing file names the field.
template <class T>
void ReadMedia(const Json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
    if (j.is_null()) return void(v.reset());
    if (!j.is_string()) ctx.Fail("expected a content path text");
    std::string ref = j.get<std::string>();
    if (ref.empty()) return void(v.reset());
    try {
        v = T::Load(ref);
    } catch (const ContentError& e) {
        ctx.Fail(e.what());
    }
}

}  // namespace gh
