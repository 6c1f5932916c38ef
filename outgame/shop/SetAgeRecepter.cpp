/*
 * Answers a click on the age button by handing userAge to the controller and then loading
 * "13_Buy". Start must find a button on the same object, otherwise no click listener is added.
 */
#include "outgame/shop/SetAgeRecepter.h"

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::SetAgeRecepter, "SetAgeRecepter");
GH_METHOD(Orvo::WVRNEscape::SetAgeRecepter, "SetAge", &Orvo::WVRNEscape::SetAgeRecepter::SetAge);

namespace Orvo::WVRNEscape {

void SetAgeRecepter::Start() {
    auto* button = GetComponent<gh::Button>();
    if (!button) return;
    // The listener tests this Ref, so a click after the component is gone does nothing.
    gh::Ref<SetAgeRecepter> self = this;
    button->onClick.AddListener([self] {
        if (self) self->SetAge();
    });
}

void SetAgeRecepter::SetAge() {
    // Without a controller the answer is not stored, but the scene still loads.
    if (auto* controller = Controller()) controller->SetUserAge(userAge);
    SceneLoaderWithTween::LoadScene("13_Buy", SceneLoadTweenType::CenterScale);
}

}  // namespace Orvo::WVRNEscape
