/*
 * Describes stored data assets through type-erased functions, so that assets can be loaded by path
 * and written back without knowing their C++ type. RegisterDataAsset fills a DataAssetType from
 * the declared fields of T, and the macro at the end runs it during static initialisation. Load
 * wraps LoadAny with a checked cast to the wanted type. The FieldTraits specialisation lets a
 * declared field hold another asset: reading it loads that asset through the same cache, and
 * writing it stores just the path.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {

// A stored data asset: assets/NAME.json, {"type": "ItemDataStore", "fields": {...}}. Each file is
// loaded once per run and shared; the import tool writes it back with Assets::Save.
class DataAsset {
  public:
    // Being polymorphic is what lets ToJson find the type by typeid and Load check its cast.
    virtual ~DataAsset() = default;
    std::string assetPath;  // "assets/ItemDataStore"
};

struct DataAssetType {
    std::string name;
    // type_index has no default constructor; typeid(void) holds the place until registration sets
    // it.
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<DataAsset>()> create;
    std::function<void(DataAsset&, const Json&, ReadContext&)> read;
    std::function<Json(const DataAsset&, WriteContext&)> write;
    // Its fields as the reference shows them.
    std::function<std::vector<FieldDoc>()> describe;
};

class Assets {
  public:
    static void Register(DataAssetType type);
    static const DataAssetType* FindType(const std::string& name);
    static const DataAssetType* FindType(std::type_index type);
    // Every registered type's name, in name order.
    static std::vector<std::string> TypeNames();

    // Loads (once) the data asset at a content path without extension ("assets/Items").
    static std::shared_ptr<DataAsset> LoadAny(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto any = LoadAny(path);
        auto typed = std::dynamic_pointer_cast<T>(any);
        if (!typed) throw ContentError(path + ".json: the asset is not of the expected type");
        return typed;
    }
    // Serialises the asset back to its file with its declared fields.
    static void Save(const DataAsset& asset);
    static Json ToJson(const DataAsset& asset);
    static void ClearCache();
};

// The static_casts rest on the pairing in the registry: read gets an object made by the same
// entry's create, and write is looked up by the asset's exact type. The result is there just to
// give a static variable something to be initialised with.
template <class T>
bool RegisterDataAsset(const char* name) {
    DataAssetType t;
    t.name = name;
    t.type = typeid(T);
    t.create = [] { return std::make_shared<T>(); };
    t.read = [](DataAsset& a, const Json& j, ReadContext& ctx) { ReadFields(j, static_cast<T&>(a), ctx); };
    t.write = [](const DataAsset& a, WriteContext& ctx) {
        return WriteFields(static_cast<const T&>(a), ctx);
    };
    t.describe = [] { return DescribeFields<T>([] { return std::make_shared<T>(); }); };
    Assets::Register(std::move(t));
    return true;
}

template <class A>
requires std::is_base_of_v<DataAsset, A>
struct FieldTraits<std::shared_ptr<A>> {
    static void Read(const Json& j, std::shared_ptr<A>& v, ReadContext& ctx) {
        if (j.is_null()) return void(v.reset());
        if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string())
            ctx.Fail("expected a data asset reference {\"asset\": \"assets/Name\"}");
        std::shared_ptr<DataAsset> any;
        // The error is raised again through ctx, so it also tells which field held the reference.
        try {
            any = Assets::LoadAny(j["asset"].get<std::string>());
        } catch (const ContentError& e) {
            ctx.Fail(e.what());
        }
        v = std::dynamic_pointer_cast<A>(any);
        if (!v)
            ctx.Fail("the data asset \"" + j["asset"].get<std::string>() + "\" is not of the field's type");
    }
    static Json Write(const std::shared_ptr<A>& v, WriteContext&) {
        // An asset built in code without a path has nothing to be referred to by, so it is written
        // as null, like an empty reference.
        if (!v || v->assetPath.empty()) return nullptr;
        return Json{{"asset", v->assetPath}};
    }
    static FieldInfo Describe() {
        const DataAssetType* type = Assets::FindType(typeid(A));
        FieldInfo info;
        info.type =
            "data asset " + (type ? type->name : ShortTypeName(typeid(A))) + " {\"asset\": \"assets/Name\"}";
        info.schema = {{"type", Json::array({"object", "null"})},
                       {"properties", {{"asset", {{"type", "string"}}}}},
                       {"required", Json::array({"asset"})},
                       {"additionalProperties", false}};
        return info;
    }
};

}  // namespace gh

// GH_DATA_ASSET(Orvo::EscapeFramework::ItemDataStore, "ItemDataStore")
#define GH_DATA_ASSET(Type, name) \
    static const bool GH_CONCAT(gh_asset_registered_, __LINE__) = ::gh::RegisterDataAsset<Type>(name)
#include "engine/core/StaticResets.h"
