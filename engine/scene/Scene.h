#pragma once
#include <string>
#include <vector>

namespace gh {

class GameObject;
class Transform;

// A loaded scene: a named set of root objects. The persistent scene holds objects kept across
// loads (DontDestroyOnLoad).
class Scene {
  public:
    std::string name;
    int handle = 0;
    bool isLoaded = false;
    bool isPersistent = false;

    std::vector<GameObject*> GetRootGameObjects() const;

    std::vector<Transform*> roots;  // in sibling order
};

}  // namespace gh
