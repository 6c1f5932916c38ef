/*
 * Converts points between screen and world, and finds enabled cameras by tag or in depth order.
 * Both conversions share one scale factor, so they undo each other at the same distance when it is
 * not zero.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/ui/RectTransform.h"

namespace gh {

GH_COMPONENT(Camera, "Camera");

// World units covered by one screen unit. Orthographic size 960 on a 1920-high screen gives 2 *
// 960 / 1920 = 1; in perspective the visible height grows with distance.
float Camera::UnitsPerScreenUnit(float distance) const {
    float screenHeight = RectTransform::kReferenceSize.y;
    if (orthographic) return 2 * orthographicSize / screenHeight;
    float halfAngle = fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
    return 2 * distance * std::tan(halfAngle) / screenHeight;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform()->position();
    Vec2 centre = RectTransform::kReferenceSize * 0.5f;
    float k = UnitsPerScreenUnit(screen.z);
    return {eye.x + (screen.x - centre.x) * k, eye.y + (screen.y - centre.y) * k, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform()->position();
    Vec2 centre = RectTransform::kReferenceSize * 0.5f;
    float distance = world.z - eye.z;
    float k = UnitsPerScreenUnit(distance);
    // Zero for a perspective point level with the camera; the centre is returned instead of
    // dividing by zero.
    if (k == 0) return {centre.x, centre.y, distance};
    return {centre.x + (world.x - eye.x) / k, centre.y + (world.y - eye.y) / k, distance};
}

Camera* Camera::WithTag(std::string_view tag) {
    for (Camera* c : FindAll<Camera>())
        if (c->enabled() && c->gameObject()->tag == tag) return c;
    return nullptr;
}

Camera* Camera::main() { return WithTag("MainCamera"); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindAll<Camera>())
        if (c->enabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order they were found in.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace gh
