#pragma once
#include <memory>
#include <string>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"

namespace gh {

class GameObject;
class Transform;

// An object template file (templates/NAME.json or resources/NAME.json): one OBJECT tree, parsed
// once and built anew on each instantiation.
class Template {
  public:
    std::string path;  // "templates/Cell"
    Json root;

    // Loads (once per run) a template by its content path without extension.
    static std::shared_ptr<Template> Load(const std::string& path);
    static void ClearCache();
};

// A field that names what to copy: a template file, or a live object in the same file used as a
// template (an inactive cell kept in the scene, say). With a component type, the copy's
// component of that type is what instantiation returns.
class TemplateRefBase {
  public:
    std::shared_ptr<Template> tmpl;
    Ref<GameObject> live;
    std::string component;

    bool IsSet() const { return tmpl != nullptr || live.IsSet(); }
    explicit operator bool() const { return tmpl != nullptr || static_cast<bool>(live); }
    // Builds the copy (as the last child of parent, or a root of the active scene).
    GameObject* InstantiateObject(Transform* parent) const;
};

template <class T = GameObject>
class TemplateRef : public TemplateRefBase {
  public:
    T* Instantiate(Transform* parent = nullptr) const;
};

struct TemplateRefTraits {
    static void Read(const Json& j, TemplateRefBase& v, ReadContext& ctx, bool wantComponent);
    static Json Write(const TemplateRefBase& v, WriteContext& ctx);
};

template <class T>
struct FieldTraits<TemplateRef<T>> {
    static void Read(const Json& j, TemplateRef<T>& v, ReadContext& ctx) {
        TemplateRefTraits::Read(j, v, ctx, !std::is_same_v<T, GameObject>);
    }
    static Json Write(const TemplateRef<T>& v, WriteContext& ctx) { return TemplateRefTraits::Write(v, ctx); }
    static FieldInfo Describe() {
        FieldInfo info;
        // T may be incomplete here: its name is read from the reference type's.
        std::string name = ShortTypeName(typeid(TemplateRef<T>));
        name = name.substr(name.find('<') + 1, name.rfind('>') - name.find('<') - 1);
        info.type = "template {\"template\": \"templates/Name\"} or object reference";
        if (!std::is_same_v<T, GameObject>) info.type += ", with a " + name;
        info.schema = {{"type", Json::array({"object", "null"})},
                       {"properties",
                        {{"template", {{"type", "string"}}},
                         {"ref", {{"type", "string"}}},
                         {"component", {{"type", "string"}}}}},
                       {"additionalProperties", false}};
        return info;
    }
};

}  // namespace gh

#include "engine/object/GameObject.h"

template <class T>
T* gh::TemplateRef<T>::Instantiate(Transform* parent) const {
    GameObject* copy = InstantiateObject(parent);
    if constexpr (std::is_same_v<T, GameObject>) {
        return copy;
    } else {
        return copy ? copy->GetComponent<T>() : nullptr;
    }
}
