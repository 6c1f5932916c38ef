#pragma once
#include <string>
#include <vector>

namespace Orvo::UISystem {

// Texts made in code: a Japanese pattern is looked up in the string table as a label is, then
// its marks {0}, {1}, ... are filled in with the values.
class TextFormat {
  public:
    // The selected language's text for `japanese`, or `japanese` itself when the table has no
    // row for it (or no table is loaded).
    static std::string Translate(const std::string& japanese);
    // Every {i} of `pattern` replaced by values[i]; a mark with no value stays as written. The
    // values are not searched again, so a value holding "{1}" stays as it is.
    static std::string Fill(const std::string& pattern, const std::vector<std::string>& values);
    static std::string Format(const std::string& japanese, const std::vector<std::string>& values) {
        return Fill(Translate(japanese), values);
    }
};

}  // namespace Orvo::UISystem
