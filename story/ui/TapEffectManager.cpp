/*
 * Instantiates the effect template under this component's transform when the pointer is released.
 */
#include "story/ui/TapEffectManager.h"

#include "engine/object/Registry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"

GH_COMPONENT(TapEffectManager, "TapEffectManager");

void TapEffectManager::Update() {
    if (!gh::Input::GetMouseButtonUp(0) || !mTapEffectTemplate) return;
    gh::Camera* camera = gh::Camera::WithTag(EFFECT_CAMERA_TAG);
    if (!camera) return;
    gh::Vec3 pointer = gh::Input::mousePosition();
    // With forward (0, 0, 1), a pointer at (300, 200) becomes (300, 200, 10): EFFECT_DISTANCE is
    // the depth handed to ScreenToWorldPoint.
    gh::Vec3 screen = gh::Vec3{pointer.x, pointer.y, 0} + camera->forward() * EFFECT_DISTANCE;
    gh::Vec3 world = camera->ScreenToWorldPoint(screen);
    TapEffect* effect = mTapEffectTemplate.Instantiate(transform());
    if (effect) effect->transform()->SetPosition(world);
}
