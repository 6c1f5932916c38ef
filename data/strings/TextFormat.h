#pragma once
#include <string>
#include <vector>

namespace Orvo::UISystem {

// Texts made in code: a Japanese pattern is looked up in the language shown as a label is (the
// string table, then the translation files), then its marks {0}, {1}, ... are filled in.
class TextFormat {
  public:
    // The language shown's text for `japanese`, or `japanese` itself when nothing translates it.
    static std::string Translate(const std::string& japanese);
    // Every {i} of `pattern` replaced by values[i]; a mark with no value stays as written. The
    // values are not searched again, so a value holding "{1}" stays as it is.
    static std::string Fill(const std::string& pattern, const std::vector<std::string>& values);
    static std::string Format(const std::string& japanese, const std::vector<std::string>& values) {
        return Fill(Translate(japanese), values);
    }
};

}  // namespace Orvo::UISystem
