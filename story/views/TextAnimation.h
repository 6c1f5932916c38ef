#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo::ADVGame {

// Types a line into a label, one character (16-bit text unit) every intervalForCharacterDisplay
// seconds of game time, scaled by the player's text speed. The label is rewritten only when the visible
// length changes.
class TextAnimation : public gh::Component {
  public:
    gh::Ref<gh::Text> uiText;
    float intervalForCharacterDisplay = 0.05f;

    void SetNextLine(const std::string& text);
    void ShowAllText();
    bool IsCompleteDisplayText() const;

    const std::string& CurrentText() const { return currentText; }
    int CurrentLine() const { return currentLine; }

    void Update() override;

    static void Fields(gh::FieldSet<TextAnimation>& f) {
        f("uiText", &TextAnimation::uiText);
        f("intervalForCharacterDisplay", &TextAnimation::intervalForCharacterDisplay);
    }

  private:
    std::string currentText;
    size_t currentLength = 0;
    double timeUntilDisplay = 0;
    double timeElapsed = 1;
    int currentLine = 0;
    long long lastUpdateCharacter = -1;
};

}  // namespace Orvo::ADVGame
