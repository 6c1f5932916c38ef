#pragma once
#include <string>
#include <unordered_map>

namespace gh {

// Where each value of a content JSON text is written: its JSON pointer ("/objects/2/components/1",
// "" for the whole text) to the line, from 1, at which the value starts (a member's: its key's). Comments are
// passed over as the content parser passes them. A text that does not scan gives what was found before the
// fault; the parser reports the fault itself.
std::unordered_map<std::string, int> ContentLines(const std::string& text);

}  // namespace gh
