#pragma once
#include <string>

#include "engine/object/Fields.h"

namespace gh {

// Parses the text of a content file (comments allowed). Any failure, a number beyond the double
// range included, throws a ContentError naming the file and, as far as the parser got, the
// object (by its names) and the field.
Json ParseContentJson(const std::string& text, const std::string& file);

}  // namespace gh
