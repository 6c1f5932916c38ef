#pragma once
#include <string>

#include "escape/view/Typewriter.h"

namespace Orvo::ADVGame {

// The story engine's typing component: the message window's body text.
class TextAnimation : public EscapeFramework::Typewriter {
  public:
    // Starts typing `text`, in place of a line still typing.
    void SetNextLine(const std::string& text) { StartLine(text); }

    static void Fields(gh::FieldSet<TextAnimation>& f) { TypewriterFields(f); }
};

}  // namespace Orvo::ADVGame
