/*
 * Keeps the registered data asset types and the loaded assets in one process-wide state, and moves
 * assets between JSON files and memory. A type must be registered before a load or save needs it.
 * A load checks the file's outer shape, finds the type by its name, creates an object and lets the
 * type's reader fill it; fields that refer to other assets re-enter LoadAny meanwhile. A save
 * finds the type from the object itself, patches the text already on disk where it can, and swaps
 * the result in by a rename.
 */
#include "engine/scene/DataAsset.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include "engine/core/Registrations.h"
#include "engine/core/StaticResets.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/JsonTextPatch.h"
#include "engine/scene/ObjectBuilder.h"

namespace gh {

namespace {
struct AssetState {
    std::unordered_map<std::string, DataAssetType> types;
    std::unordered_map<std::type_index, std::string> byType;
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> loaded;
    std::vector<std::string> loading;  // guards against assets that reference each other in a loop
};
// Built on first use, so registrations that run as static initialisers in other source files find
// it ready whatever their order.
AssetState& State() {
    static AssetState s;
    return s;
}
GH_STATIC_RESET([] { State().loaded.clear(); });
}  // namespace

void Assets::Register(DataAssetType type) {
    auto& s = State();
    // The first registration of a name wins: the same type again is ignored, a different type is
    // reported and dropped.
    if (auto it = s.types.find(type.name); it != s.types.end()) {
        if (it->second.type != type.type)
            Registrations::NoteDuplicate("data asset", type.name, it->second.type, type.type);
        return;
    }
    s.byType[type.type] = type.name;
    std::string name = type.name;
    s.types[name] = std::move(type);
}

const DataAssetType* Assets::FindType(const std::string& name) {
    auto& s = State();
    auto it = s.types.find(name);
    return it == s.types.end() ? nullptr : &it->second;
}

const DataAssetType* Assets::FindType(std::type_index type) {
    auto& s = State();
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : FindType(it->second);
}

std::vector<std::string> Assets::TypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : State().types) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<DataAsset> Assets::LoadAny(const std::string& path) {
    auto& s = State();
    std::string file = path + ".json";
    if (auto it = s.loaded.find(path); it != s.loaded.end()) {
        ContentWatch::Note(file);
        return it->second;
    }
    // An asset enters the cache after its fields are read, so a loop cannot end there: with A
    // holding B and B holding A, the stack is A, B when A is asked for again, and that throws.
    for (auto& l : s.loading)
        if (l == path) throw ContentError(file + ": the asset refers back to itself");
    if (!ContentPath::Exists(file))
        throw ContentError("data asset \"" + path + "\" not found (" + file + ")");
    Json j = ReadContentJson(file);
    ReadContext ctx;
    ctx.file = file;
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("a data asset needs a \"type\"");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "fields") ctx.Fail("unknown key \"" + it.key() + "\"");
    const DataAssetType* type = FindType(j["type"].get<std::string>());
    if (!type) ctx.Fail("unknown data asset type \"" + j["type"].get<std::string>() + "\"");
    auto asset = type->create();
    asset->assetPath = path;
    s.loading.push_back(path);
    // The path has to leave the stack on failure too, or the next try at this asset would be taken
    // for a loop.
    try {
        type->read(*asset, j.value("fields", Json::object()), ctx);
    } catch (...) {
        s.loading.pop_back();
        throw;
    }
    s.loading.pop_back();
    s.loaded[path] = asset;
    return asset;
}

Json Assets::ToJson(const DataAsset& asset) {
    const DataAssetType* type = FindType(std::type_index(typeid(asset)));
    if (!type) throw ContentError(asset.assetPath + ": the asset's type is not registered");
    WriteContext ctx;
    Json out = Json::object();
    out["type"] = type->name;
    out["fields"] = type->write(asset, ctx);
    return out;
}

void Assets::Save(const DataAsset& asset) {
    Json value = ToJson(asset);
    std::string text = value.dump(2) + "\n";
    auto file = ContentPath::Resolve(asset.assetPath + ".json");
    // Authors comment their asset files; what the save leaves unchanged keeps its text.
    if (std::error_code exists; std::filesystem::is_regular_file(file, exists)) {
        try {
            text = PatchJsonText(ContentPath::ReadText(asset.assetPath + ".json"), value);
        } catch (const ContentError&) {
            // A file that does not read as JSON is written anew.
        }
    }
    // The temporary file sits beside the target, as in Items.json.tmp, so a failed write leaves
    // the old file whole and the rename stays within one directory.
    auto tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw ContentError(asset.assetPath + ".json: cannot write the file");
        out << text;
        if (!out.flush()) throw ContentError(asset.assetPath + ".json: cannot write the file");
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) throw ContentError(asset.assetPath + ".json: cannot replace the file: " + ec.message());
}

void Assets::ClearCache() { State().loaded.clear(); }

}  // namespace gh
