#include "engine/media/TextAsset.h"

#include "engine/media/MediaRef.h"
#include "engine/scene/ContentPath.h"

namespace gh {

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& ref) {
    std::string path = ref + ".txt";
    if (!ContentPath::Exists(path)) throw ContentError("text file \"" + ref + "\" not found (" + path + ")");
    auto asset = std::make_shared<TextAsset>();
    asset->name = MediaStem(ref);
    asset->path = path;
    asset->text = ContentPath::ReadText(path);
    return asset;
}

void FieldTraits<std::shared_ptr<TextAsset>>::Read(const Json& j, std::shared_ptr<TextAsset>& v,
                                                   ReadContext& ctx) {
    ReadMedia(j, v, ctx);
}
Json FieldTraits<std::shared_ptr<TextAsset>>::Write(const std::shared_ptr<TextAsset>& v, WriteContext&) {
    if (!v || v->path.empty()) return nullptr;
    return MediaRef(v->path, "");
}

}  // namespace gh
