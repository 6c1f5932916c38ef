/*
 * Hides the balloon at start and subscribes to the presenter's comment stream; each comment that
 * arrives turns the balloon on and goes to ContentTranslations, with WithLineBreaks as the step
 * that reworks the text.
 */
#include "outgame/home/HomeCharacterCommentView.h"

#include "data/strings/ContentTranslations.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "outgame/controller/EscapeOutInterfaces.h"

GH_COMPONENT(Orvo::WVRNEscape::HomeCharacterCommentView, "HomeCharacterCommentView");

namespace Orvo::WVRNEscape {

std::string HomeCharacterCommentView::WithLineBreaks(std::string text) {
    static const std::string marker = "¥n";
    // The marker shrinks to a single character, so at + 1 is the first position not yet looked at:
    // "a¥n¥nb" becomes a, two line breaks, b.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
        text.replace(at, marker.size(), 1, '\n');
    return text;
}

void HomeCharacterCommentView::Start() {
    if (ballon) ballon->SetActive(false);
    WVRNEscapeOut::IEscapeOutPresenter* presenter = Presenter();
    if (!presenter) return;
    gh::Ref<HomeCharacterCommentView> self = this;
    presenter->HomeCharacterComment()
        .Subscribe([self](const WVRNEscapeOut::HomeCharacterCommentVO& comment) {
            if (!self) return;
            if (self->ballon) self->ballon->SetActive(true);
            if (self->homeCharacterText)
                UISystem::ContentTranslations::Show(*self->homeCharacterText, comment.Comment(),
                                                    &WithLineBreaks);
        })
        .AddTo(this);
}

}  // namespace Orvo::WVRNEscape
