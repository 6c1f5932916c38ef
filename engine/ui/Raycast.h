#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gh {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
};

// Every raycast-target graphic under a screen point (reference units, origin lower left, y up),
// topmost first. Graphics under a canvas group that does not block raycasts are passed over.
std::vector<RaycastResult> Raycast(Vec2 point);

}  // namespace gh
