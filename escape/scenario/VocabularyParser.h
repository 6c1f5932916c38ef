#pragma once
#include <charconv>
#include <string>
#include <string_view>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// Reads a sheet cell against a closed vocabulary: surrounding white space is ignored, then the
// cell must be an enumerator's exact name or the decimal number of an enumerator's value.
// Anything else reads as the vocabulary's NONE (value 0), without complaint: an unknown command
// word makes its row do nothing.
class VocabularyParser {
  public:
    template <gh::NamedEnum E>
    static E Parse(std::string_view cell) {
        std::string_view text = Trim(cell);
        E value{};
        if (gh::EnumFromName(text, value)) return value;
        long long number = 0;
        if (ParseDecimal(text, number))
            for (auto& [name, v] : gh::EnumNames<E>::Get())
                if (static_cast<long long>(v) == number) return v;
        return E{};
    }

    // Strips ASCII white space and the no-break and ideographic spaces that sheets carry in.
    static std::string_view Trim(std::string_view text);
    // An optional sign and decimal digits, nothing else.
    static bool ParseDecimal(std::string_view text, long long& out);
};

}  // namespace Orvo::ADVGame
