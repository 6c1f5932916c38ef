#include "story/views/TextAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerComforts.h"
#include "engine/object/Registry.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

GH_COMPONENT(Orvo::ADVGame::TextAnimation, "TextAnimation");

namespace Orvo::ADVGame {

void TextAnimation::SetNextLine(const std::string& text) {
    currentText = text;
    currentLength = gh::text::Utf16Length(text);
    // The player's text speed scales the authored interval (at the default speed it is unchanged).
    const double interval = Orvo::Comfort::Current().ScaleCharacterInterval(intervalForCharacterDisplay);
    timeUntilDisplay = interval * static_cast<double>(currentLength);
    timeElapsed = gh::Time::time();
    ++currentLine;
    lastUpdateCharacter = -1;
}

void TextAnimation::ShowAllText() { timeUntilDisplay = 0; }

bool TextAnimation::IsCompleteDisplayText() const {
    if (currentText.empty()) return true;
    return gh::Time::time() > timeElapsed + timeUntilDisplay;
}

void TextAnimation::Update() {
    // A line with no typing time left shows whole (ShowAllText, or a zero interval).
    double progress = timeUntilDisplay > 0
                          ? std::clamp((gh::Time::time() - timeElapsed) / timeUntilDisplay, 0.0, 1.0)
                          : 1.0;
    auto visible = static_cast<long long>(std::floor(progress * static_cast<double>(currentLength)));
    if (visible == lastUpdateCharacter) return;
    lastUpdateCharacter = visible;
    if (gh::Text* label = uiText.get()) label->text = gh::text::Utf16Prefix(currentText, visible);
}

}  // namespace Orvo::ADVGame
