#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo::EscapeFramework {

// Types a line into a label, one character per interval, counted in 16-bit text units. The label
// is rewritten only when the visible length changes.
class TextAnimation : public gh::Component {
  public:
    gh::Ref<gh::Text> uiText;
    float intervalForCharacterDisplay = 0.05f;

    // Writes `text` to the label at once, without typing.
    void SetText(const std::string& text);
    // Starts typing `text`; a line still typing is completed instead and `text` is not taken.
    void SetNextLine(const std::string& text);
    void ShowAllText() { timeUntilDisplay = 0; }
    bool IsCompleteDisplayText() const;

    const std::string& CurrentText() const { return currentText; }
    int CurrentLine() const { return currentLine; }

    void Update() override;

    static void Fields(gh::FieldSet<TextAnimation>& f);

  private:
    std::string currentText;
    size_t currentLength = 0;  // of currentText, in 16-bit text units
    double timeUntilDisplay = 0;
    double timeElapsed = 1;
    int currentLine = 0;
    int lastUpdateCharacter = -1;
};

}  // namespace Orvo::EscapeFramework
