/*
 * Types a line by elapsed time: SetNextLine stores the text, its length and its total duration,
 * and Update turns the time passed into a visible prefix. Completion is judged from the same clock
 * values, so setting the duration to zero finishes a line.
 */
#include "escape/view/TextAnimation.h"

#include <algorithm>

#include "core/PlayerComforts.h"
#include "engine/object/Registry.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

// The story engine has a typing component of the same name; this one is the escape framework's.
GH_COMPONENT(Orvo::EscapeFramework::TextAnimation, "Orvo.EscapeFramework.TextAnimation");

namespace Orvo::EscapeFramework {

void TextAnimation::Fields(gh::FieldSet<TextAnimation>& f) {
    f("uiText", &TextAnimation::uiText);
    f("intervalForCharacterDisplay", &TextAnimation::intervalForCharacterDisplay);
}

void TextAnimation::SetText(const std::string& text) {
    if (uiText) uiText->text = text;
}

bool TextAnimation::IsCompleteDisplayText() const {
    return currentText.empty() || gh::Time::time() > timeElapsed + timeUntilDisplay;
}

void TextAnimation::SetNextLine(const std::string& text) {
    if (!IsCompleteDisplayText()) {
        // With no duration left, the next Update takes progress as 1 and shows the whole stored
        // line.
        timeUntilDisplay = 0;
        return;
    }
    currentText = text;
    currentLength = gh::text::Utf16Length(text);
    // The player's text speed scales the authored interval (the default keeps it as authored).
    float interval = Orvo::Comfort::Current().ScaleCharacterInterval(intervalForCharacterDisplay);
    timeUntilDisplay = interval * static_cast<double>(currentLength);
    timeElapsed = gh::Time::time();
    ++currentLine;
    // No prefix has length -1, so the next Update rewrites the label even for an empty prefix.
    lastUpdateCharacter = -1;
}

void TextAnimation::Update() {
    double progress = 1;
    if (timeUntilDisplay > 0)
        progress = std::clamp((gh::Time::time() - timeElapsed) / timeUntilDisplay, 0.0, 1.0);
    // Rounds down: 10 units at 0.05 s take 0.5 s, so after 0.23 s progress is 0.46 and 4 units
    // show.
    int shown = static_cast<int>(progress * static_cast<double>(currentLength));
    if (shown == lastUpdateCharacter) return;
    lastUpdateCharacter = shown;
    SetText(gh::text::Utf16Prefix(currentText, static_cast<size_t>(shown)));
}

}  // namespace Orvo::EscapeFramework
