/*
 * Looks up a pattern's translation and fills its numbered marks in one left-to-right pass.
 */
#include "data/strings/TextFormat.h"

#include "data/strings/ContentTranslations.h"

namespace Orvo::UISystem {

std::string TextFormat::Translate(const std::string& japanese) { return ContentTranslations::Of(japanese); }

std::string TextFormat::Fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t at = 0; at < pattern.size();) {
        if (pattern[at] == '{') {
            const size_t close = pattern.find('}', at);
            size_t index = 0, digits = 0;
            for (size_t i = at + 1; close != std::string::npos && i < close && digits < 3; ++i, ++digits) {
                if (pattern[i] < '0' || pattern[i] > '9') break;
                index = index * 10 + static_cast<size_t>(pattern[i] - '0');
            }
            // The digits must reach right up to the brace: "{12}" at 0 has close 3 and 0 + 1 + 2
            // == 3, while "{1a}" stops after one digit and stays as written.
            if (close != std::string::npos && digits > 0 && at + 1 + digits == close &&
                index < values.size()) {
                out += values[index];
                at = close + 1;
                continue;
            }
        }
        // Only one character is copied, so "{{0}" with the value "x" gives "{x".
        out += pattern[at++];
    }
    return out;
}

}  // namespace Orvo::UISystem
