#pragma once
#include <string>

#include "escape/view/Typewriter.h"

namespace Orvo::EscapeFramework {

// The escape framework's typing component: the message window's lines.
class TextAnimation : public Typewriter {
  public:
    // Writes `text` to the label at once, without typing.
    void SetText(const std::string& text);
    // Starts typing `text`; a line still typing is completed instead and `text` is not taken.
    void SetNextLine(const std::string& text);

    static void Fields(gh::FieldSet<TextAnimation>& f) { TypewriterFields(f); }
};

}  // namespace Orvo::EscapeFramework
