/*
 * Looks up paths relative to the resources folder by trying a fixed set of extensions, and hands
 * object templates to Template::Load.
 */
#include "engine/scene/Resources.h"

#include <filesystem>

#include "engine/scene/ContentPath.h"

namespace gh {

bool Resources::Exists(const std::string& path) {
    auto base = ContentPath::Resolve("resources/" + path);
    std::error_code ec;
    if (std::filesystem::exists(base.string() + ".json", ec)) return true;
    for (const char* ext : {".png", ".ogg", ".wav", ".txt"})
        if (std::filesystem::exists(base.string() + ext, ec)) return true;
    return false;
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path) {
    std::string rel = "resources/" + path;
    // The .json test comes first, so a path with both a .json and a .png file loads as a template
    // instead of raising the error.
    if (ContentPath::Exists(rel + ".json")) {
        auto t = Template::Load(rel);
        return t;
    }
    if (Exists(path))
        throw ResourceTypeError("the built-in resource \"" + path + "\" is not an object template");
    return nullptr;
}

}  // namespace gh
