#pragma once
#include <string>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

// How a message shows an enumeration value: its name, or its number when it has none.
template <gh::NamedEnum E>
std::string EnumText(E value) {
    if (const char* name = gh::EnumName(value)) return name;
    return std::to_string(static_cast<long long>(value));
}

}  // namespace Orvo::EscapeFramework
