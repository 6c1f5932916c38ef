#include "story/ui/Dialog.h"

#include "core/PlayerComforts.h"
#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/scene/Coverage.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UiEvent.h"
#include "story/ui/MyTweener.h"

GH_COMPONENT(Dialog, "Dialog");
GH_DOCS({"Dialog", "A dialog that zooms in and out and reports the player's answer; its callers close it."});
GH_METHOD(Dialog, "Open", &Dialog::Open);
GH_METHOD(Dialog, "Close", &Dialog::Close);
GH_METHOD(Dialog, "SelectPostive", &Dialog::SelectPostive);
GH_METHOD(Dialog, "SelectNegative", &Dialog::SelectNegative);
GH_METHOD(Dialog, "SetBodyText", &Dialog::SetBodyText);

// A close still waiting to deactivate would otherwise shut the dialog that was just reopened.
// Shown, whether opened or made active by an event: what the coverage record calls opened.
void Dialog::OnEnable() { gh::Coverage::Reached("dialog", *this); }

void Dialog::Open() {
    closing.Cancel();
    gameObject()->SetActive(true);
    if (tweenTarget) MyTweener::ZoomInTween(tweenTarget->transform());
    if (backHandler_) return;
    gh::Ref<Dialog> self = this;
    backHandler_ = Orvo::Comfort::PushBackHandler([self] {
        if (!self) return;
        self->SelectNegative();
        // The one who opened it usually closes it on the answer; otherwise it closes here.
        if (self && self->backHandler_) self->Close();
    });
}

void Dialog::StopAnsweringBack() {
    Orvo::Comfort::RemoveBackHandler(backHandler_);
    backHandler_ = 0;
}

void Dialog::OnDisable() { StopAnsweringBack(); }
void Dialog::OnDestroy() { StopAnsweringBack(); }

void Dialog::Close() {
    StopAnsweringBack();
    if (tweenTarget) MyTweener::ZoomOutTween(tweenTarget->transform());
    closing.Cancel();
    closing = gh::Run(DeactivateLater(this), this);
}

gh::Task<void> Dialog::DeactivateLater(gh::Ref<Dialog> self) {
    auto wait = gh::Delay(CLOSE_DELAY_MS);
    co_await wait;
    if (self) self->gameObject()->SetActive(false);
}

void Dialog::SetBodyText(const std::string& text) {
    if (bodyText) bodyText->text = text;
}
