#include "escape/view/Typewriter.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerComforts.h"
#include "engine/time/Time.h"
#include "engine/ui/Utf16.h"

namespace Orvo::EscapeFramework {

void Typewriter::StartLine(const std::string& text) {
    currentText = text;
    currentLength = gh::text::Utf16Length(text);
    // The player's text speed scales the authored interval (the default keeps it as authored).
    const double interval = Orvo::Comfort::Current().ScaleCharacterInterval(intervalForCharacterDisplay);
    timeUntilDisplay = interval * static_cast<double>(currentLength);
    timeElapsed = gh::Time::time();
    ++currentLine;
    lastUpdateCharacter = -1;
}

bool Typewriter::IsCompleteDisplayText() const {
    return currentText.empty() || gh::Time::time() > timeElapsed + timeUntilDisplay;
}

void Typewriter::Update() {
    // A line with no typing time left shows whole (ShowAllText, or a zero interval).
    const double progress = timeUntilDisplay > 0
                                ? std::clamp((gh::Time::time() - timeElapsed) / timeUntilDisplay, 0.0, 1.0)
                                : 1.0;
    const auto visible = static_cast<long long>(std::floor(progress * static_cast<double>(currentLength)));
    if (visible == lastUpdateCharacter) return;
    lastUpdateCharacter = visible;
    if (gh::Text* label = uiText.get())
        label->text = gh::text::Utf16Prefix(currentText, static_cast<size_t>(visible));
}

}  // namespace Orvo::EscapeFramework
