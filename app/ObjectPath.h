#pragma once
#include <string>

namespace gh {
class GameObject;
}

namespace gh::app {

// Objects named by path from a scene root ("Canvas/Room/Door"), looked for in every loaded
// scene (the persistent one first), inactive objects included.
class ObjectPath {
  public:
    static GameObject* Find(const std::string& path);
    // Why Find gives nothing: how far the path matched and what was there instead.
    static std::string Explain(const std::string& path);
};

}  // namespace gh::app
