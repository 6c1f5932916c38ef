/*
 * Opens the settings scene with the CenterScale transition, through a method that is also
 * registered by name.
 */
#include "outgame/flow/Header.h"

#include "engine/object/Registry.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::Header, "Header");
GH_METHOD(Orvo::WVRNEscape::Header, "GotoMenu", &Orvo::WVRNEscape::Header::GotoMenu);

void Orvo::WVRNEscape::Header::GotoMenu() {
    SceneLoaderWithTween::LoadScene(kMenuScene, SceneLoadTweenType::CenterScale);
}
