/*
 * Asks the controller for a new home character comment on a press and once more after a short
 * delay from Start. Both routes end in the same controller call and do nothing without a
 * controller.
 */
#include "outgame/home/MyPageCharacterRecepter.h"

#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "outgame/controller/EscapeOutInterfaces.h"

GH_COMPONENT(Orvo::WVRNEscape::MyPageCharacterRecepter, "MyPageCharacterRecepter");

namespace Orvo::WVRNEscape {

void MyPageCharacterRecepter::Start() {
    gh::Ref<MyPageCharacterRecepter> self = this;
    if (button)
        button->onClick.AddListener([self] {
            if (!self) return;
            if (auto* controller = self->Controller()) controller->UpDateHomeCharacter();
        });
    StartCoroutine(FirstDraw(self));
}

// Static, with its own reference, because the object may be destroyed during the delay.
gh::Task<void> MyPageCharacterRecepter::FirstDraw(gh::Ref<MyPageCharacterRecepter> self) {
    co_await gh::Delay(kFirstDrawMilliseconds);
    if (!self) co_return;
    if (auto* controller = self->Controller()) controller->UpDateHomeCharacter();
}

}  // namespace Orvo::WVRNEscape
