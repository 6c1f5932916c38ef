#pragma once
#include <cstddef>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo::EscapeFramework {

// The typing under both TextAnimation components (the escape framework's and the story's): a
// line shown one character (16-bit text unit) every intervalForCharacterDisplay seconds of the
// frame clock, scaled by the player's text speed. The label is rewritten only when the visible
// length changes. The two differ only in what a new line does to one still typing.
class Typewriter : public gh::Component {
  public:
    gh::Ref<gh::Text> uiText;
    float intervalForCharacterDisplay = 0.05f;

    // The whole line shows on the next frame.
    void ShowAllText() { timeUntilDisplay = 0; }
    bool IsCompleteDisplayText() const;

    const std::string& CurrentText() const { return currentText; }
    int CurrentLine() const { return currentLine; }

    void Update() override;

    template <class T>
    static void TypewriterFields(gh::FieldSet<T>& f) {
        f("uiText", &T::uiText);
        f("intervalForCharacterDisplay", &T::intervalForCharacterDisplay);
    }

  protected:
    // Takes `text` and starts typing it now.
    void StartLine(const std::string& text);

  private:
    std::string currentText;
    size_t currentLength = 0;  // of currentText, in 16-bit text units
    double timeUntilDisplay = 0;
    double timeElapsed = 1;
    int currentLine = 0;
    long long lastUpdateCharacter = -1;
};

}  // namespace Orvo::EscapeFramework
