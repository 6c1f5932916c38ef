#pragma once
#include <string>
#include <utility>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

// A scene named in data; stands in for its scene name wherever one is expected.
class OrvoSceneObject {
  public:
    OrvoSceneObject() = default;
    OrvoSceneObject(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return _sceneName; }
    operator const std::string&() const { return _sceneName; }

    static void Fields(gh::FieldSet<OrvoSceneObject>& f) { f("_sceneName", &OrvoSceneObject::_sceneName); }

  private:
    std::string _sceneName;
};

}  // namespace Orvo::EscapeFramework
