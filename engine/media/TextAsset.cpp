/*
 * Loads text files by reference and writes the reference back so that Load finds the same file
 * again. Nothing is cached: each Load reads the file and returns a separate object.
 */
#include "engine/media/TextAsset.h"

#include "engine/media/MediaRef.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Coverage.h"

namespace gh {

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& ref) {
    // A table is named with its extension ("strings.csv"); other texts without (".txt" added).
    bool table = ref.size() > 4 && ref.compare(ref.size() - 4, 4, ".csv") == 0;
    // "macros/opening" becomes "macros/opening.txt", while "strings.csv" is used as it stands and
    // also keeps the extension in its name.
    std::string path = table ? ref : ref + ".txt";
    if (!ContentPath::Exists(path)) throw ContentError("text file \"" + ref + "\" not found (" + path + ")");
    auto asset = std::make_shared<TextAsset>();
    asset->name = MediaStem(ref);
    asset->path = path;
    asset->text = ContentPath::ReadText(path);
    Coverage::NoteText(path, asset->text);
    return asset;
}

void FieldTraits<std::shared_ptr<TextAsset>>::Read(const Json& j, std::shared_ptr<TextAsset>& v,
                                                   ReadContext& ctx) {
    ReadMedia(j, v, ctx);
}
Json FieldTraits<std::shared_ptr<TextAsset>>::Write(const std::shared_ptr<TextAsset>& v, WriteContext&) {
    if (!v || v->path.empty()) return nullptr;
    // Written with its extension, since without it Load would add ".txt" and look for another
    // file.
    if (v->path.ends_with(".csv")) return v->path;
    // Texts have no folder prefix to remove, so just the extension goes.
    return MediaRef(v->path, "");
}

}  // namespace gh
