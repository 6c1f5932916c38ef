#include "escape/view/TextAnimation.h"

#include "engine/object/Registry.h"

// The story engine has a typing component of the same name; this one is the escape framework's.
GH_COMPONENT(Orvo::EscapeFramework::TextAnimation, "Orvo.EscapeFramework.TextAnimation");

namespace Orvo::EscapeFramework {

void TextAnimation::SetText(const std::string& text) {
    if (uiText) uiText->text = text;
}

void TextAnimation::SetNextLine(const std::string& text) {
    if (!IsCompleteDisplayText()) {
        ShowAllText();
        return;
    }
    StartLine(text);
}

}  // namespace Orvo::EscapeFramework
