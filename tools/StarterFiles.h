#pragma once
#include <string_view>
#include <vector>

namespace tool {

// A file compiled into the tool: its path inside the folder it came from, and its bytes.
struct EmbeddedFile {
    std::string_view path;
    std::string_view bytes;
};

// The starter game that `init` writes: the files under tools/starter, in path order, as they
// were when the tool was built (the build generates their source).
const std::vector<EmbeddedFile>& StarterFiles();

}  // namespace tool
