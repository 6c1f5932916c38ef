/*
 * Ties a dialog to the back key for as long as it is open. Start zooms it in and registers a
 * handler; Close removes the handler, zooms out and destroys the object from the zoom's completion
 * callback.
 */
#include "story/ui/BaseDialog.h"

#include "core/PlayerComforts.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/Coverage.h"
#include "engine/ui/UiEvent.h"
#include "story/ui/MyTweener.h"

GH_COMPONENT(BaseDialog, "BaseDialog");
GH_METHOD(BaseDialog, "Close", &BaseDialog::Close);

void BaseDialog::Start() {
    gh::Coverage::Reached("dialog", *this);
    MyTweener::ZoomInTween(transform());
    gh::Ref<BaseDialog> self = this;
    backHandler_ = Orvo::Comfort::PushBackHandler([self] {
        if (self) self->Close();
    });
}

void BaseDialog::StopAnsweringBack() {
    Orvo::Comfort::RemoveBackHandler(backHandler_);
    // Zeroed so that OnDestroy, which follows Close, does not pass the same handler number again.
    backHandler_ = 0;
}

void BaseDialog::OnDestroy() { StopAnsweringBack(); }

void BaseDialog::Close() {
    StopAnsweringBack();
    gh::Ref<BaseDialog> self = this;
    MyTweener::ZoomOutTween(transform(), [self] {
        if (!self) return;
        if (self->closeAction) self->closeAction();
        gh::Destroy(self->gameObject());
    });
}
