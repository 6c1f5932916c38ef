/*
 * Plays a message line by line. SetText stores the event's lines and the callback, then calls
 * NextText, as does each press. NextText completes a line still being typed, or moves to the next
 * one, or closes the window when none is left, and Close hands the event to the callback.
 */
#include "escape/view/ADVWindowView.h"

#include "data/strings/ContentTranslations.h"
#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"
#include "escape/events/GameEvent.h"

GH_COMPONENT(Orvo::EscapeFramework::ADVWindowView, "ADVWindowView");
GH_METHOD(Orvo::EscapeFramework::ADVWindowView, "NextText", &Orvo::EscapeFramework::ADVWindowView::NextText);

namespace Orvo::EscapeFramework {

void ADVWindowView::Show() { gameObject()->SetActive(true); }

void ADVWindowView::SetText(GameEvent* event, std::function<void(GameEvent*)> callback) {
    // A message that replaces one still shown ends that one: its event completes and chains, or
    // a room waiting on that chain could never be finished.
    if (auto replaced = std::exchange(closeCallBack, nullptr)) replaced(gameEvent.get());
    Show();
    gameEvent = event;
    texts = event ? event->Texts() : std::vector<std::string>{};
    currentCount = 0;
    closeCallBack = std::move(callback);
    NextText();
}

void ADVWindowView::NextText() {
    if (Typing()) {
        textAnimation->ShowAllText();
        return;
    }
    // currentCount is the index of the next line. With two lines, the third call that gets here
    // finds 2 >= 2 and closes.
    if (currentCount >= texts.size()) {
        Close();
        return;
    }
    if (textAnimation)
        textAnimation->SetNextLine(Orvo::UISystem::ContentTranslations::Of(texts[currentCount]));
    ++currentCount;
}

void ADVWindowView::Close() {
    if (Typing()) {
        textAnimation->ShowAllText();
        return;
    }
    if (textAnimation) textAnimation->SetText("");
    // Taken out before it runs, so a Close made from inside the callback cannot run it twice.
    if (auto callback = std::exchange(closeCallBack, nullptr)) callback(gameEvent.get());
    gameObject()->SetActive(false);
}

}  // namespace Orvo::EscapeFramework
