#pragma once
#include <cstdint>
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
class SceneText;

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
    // Builds the objects of a scene file as `text` read it, as roots of `scene`. The text stays
    // until Finish: the components' fields are made from it as they are read.
    void BuildScene(const SceneText& text, Scene* scene);
    // Reads the fields, then wakes the roots (Awake, OnEnable). Throws on the first error.
    void Finish(bool wake = true);

    // Objects outside the built trees that references may name (used when copying live objects).
    void AddExternal(const std::string& id, GameObject* go);

    // Reads a file whole, for lint: each failure is noted in `failures` and the builder goes on
    // with the next field, component or object (an object that cannot be made is left out, with
    // its children). Nothing is thrown for a content failure then.
    void KeepGoing(std::vector<std::string>* failures) { failures_ = failures; }

    const std::vector<GameObject*>& roots() const { return roots_; }

    // A component's fields: a tree, or where the component is written in the scene text (read
    // member by member unless its keys need the tree).
    struct Fields {
        Json tree;
        uint32_t begin = 0, end = 0;
        bool byMember = false;
    };

  private:
    struct Scope {
        std::string file;
        std::unordered_map<std::string, GameObject*> ids;
        Scope* outer = nullptr;
    };
    struct PathPlace {
        size_t begin, size;  // in paths_
    };
    struct PendingRead {
        Component* component;
        Fields fields;
        Scope* scope;
        PathPlace objectPath;
    };

    // `Source` is an OBJECT of a tree or of a scene text (see ObjectBuilder.cpp).
    template <class Source>
    GameObject* BuildObject(const Source& object, Transform* parent, Scene* scene, Scope* scope,
                            const std::string& parentPath, int depth, const std::string& pointer);
    template <class Source>
    GameObject* BuildTemplateInstance(const Source& object, Transform* parent, Scene* scene, Scope* scope,
                                      const std::string& parentPath, int depth);
    template <class Source>
    void ApplyCommon(GameObject* go, const Source& object, Scope* scope, const std::string& path);
    void ApplyRect(GameObject* go, const Json& rect, ReadContext& ctx);
    // A failure of the content: noted when going on, else thrown.
    void Refuse(const ReadContext& ctx, const std::string& what);
    // Runs `step`; a content failure in it is noted when going on, else thrown.
    template <class Step>
    void Guarded(Step&& step);
    Scope* NewScope(const std::string& file, Scope* outer);
    PathPlace NotePath(const std::string& path);
    void Cleanup();

    std::string file_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    Scope* top_ = nullptr;
    std::vector<PendingRead> pending_;
    // The object paths of the pending reads, one after another: read in the order written.
    std::string paths_;
    const SceneText* text_ = nullptr;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string, GameObject*> externals_;
    bool finished_ = false;
    std::vector<std::string>* failures_ = nullptr;
};

// Reads a content JSON file (comments allowed); errors name the file.
Json ReadContentJson(const std::string& path);

}  // namespace gh
