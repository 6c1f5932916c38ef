#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {

class GameObject;
class Transform;
class Scene;
class Component;

// Builds object trees from OBJECT JSON in two passes: first every object and component (dormant,
// so nothing wakes half-built), then every field, when all ids of the file are known. Any error
// destroys what was built and throws a ContentError naming the file, the object path and the field.
class ObjectBuilder {
  public:
    explicit ObjectBuilder(std::string file);
    ~ObjectBuilder();

    // Builds one tree under `parent` (or as a root of `scene`). `pointer` is where `object` stands
    // in its file (the JSON pointer), so that what a run reaches can be named by its place.
    GameObject* Build(const Json& object, Transform* parent, Scene* scene, const std::string& pointer = "");
    // Reads the fields, then wakes the roots (Awake, OnEnable). Throws on the first error.
    void Finish(bool wake = true);

    // Objects outside the built trees that references may name (used when copying live objects).
    void AddExternal(const std::string& id, GameObject* go);

    const std::vector<GameObject*>& roots() const { return roots_; }

  private:
    struct Scope {
        std::string file;
        std::unordered_map<std::string, GameObject*> ids;
        Scope* outer = nullptr;
    };
    struct PendingRead {
        Component* component;
        Json fields;
        Scope* scope;
        std::string objectPath;
    };

    GameObject* BuildObject(const Json& object, Transform* parent, Scene* scene, Scope* scope,
                            const std::string& parentPath, int depth, const std::string& pointer);
    GameObject* BuildTemplateInstance(const Json& object, Transform* parent, Scene* scene, Scope* scope,
                                      const std::string& parentPath, int depth);
    void ApplyCommon(GameObject* go, const Json& object, Scope* scope, const std::string& path);
    void ApplyRect(GameObject* go, const Json& rect, ReadContext& ctx);
    Scope* NewScope(const std::string& file, Scope* outer);
    void Cleanup();

    std::string file_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    Scope* top_ = nullptr;
    std::vector<PendingRead> pending_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string, GameObject*> externals_;
    bool finished_ = false;
};

// Reads a content JSON file (comments allowed); errors name the file.
Json ReadContentJson(const std::string& path);

}  // namespace gh
