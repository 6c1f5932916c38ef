#include "story/ui/Dialog.h"

#include "engine/object/Registry.h"
#include "engine/scene/Coverage.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UiEvent.h"
#include "story/ui/MyTweener.h"

GH_COMPONENT(Dialog, "Dialog");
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
}

void Dialog::Close() {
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
