#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace gh {

// A view onto the world. Transforms have no rotation, so every camera looks along +z.
// Screen points are reference units (origin lower left, y up) with z the distance in front of
// the camera. An orthographic camera at (540, 960, -10) with orthographicSize 960 (the default)
// maps screen points one to one onto a screen canvas's world units.
// The object's tag names the camera: "MainCamera" for Camera::main().
class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 960;  // half the view's height in world units
    float fieldOfView = 60;        // vertical, degrees (perspective only)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 1};

    static void Fields(FieldSet<Camera>& f) {
        f("orthographic", &Camera::orthographic);
        f("orthographicSize", &Camera::orthographicSize);
        f("fieldOfView", &Camera::fieldOfView);
        f("nearClipPlane", &Camera::nearClipPlane);
        f("farClipPlane", &Camera::farClipPlane);
        f("depth", &Camera::depth);
        f("backgroundColor", &Camera::backgroundColor);
    }

    Vec3 forward() const { return {0, 0, 1}; }
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The first active camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // The first active camera whose object has `tag`, or nullptr.
    static Camera* WithTag(std::string_view tag);
    // Active, enabled cameras in the loaded scenes, lowest depth first.
    static std::vector<Camera*> allCameras();

  private:
    float UnitsPerScreenUnit(float distance) const;
};

}  // namespace gh
