#pragma once
#include <string>
#include <string_view>

#include "engine/object/Fields.h"

namespace gh {

// The text of a JSON file (comments allowed, as in content files) changed to hold `value`, with
// as little of it rewritten as possible: comments, spacing and the order of keys stay wherever
// the value under them is unchanged, and a changed list keeps what is written around its items.
// New keys go after the old ones. Throws ContentError when `text` is not JSON.
std::string PatchJsonText(std::string_view text, const Json& value);

}  // namespace gh
