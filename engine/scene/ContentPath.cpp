#include "engine/scene/ContentPath.h"

#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"

namespace gh {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "content";
    return root;
}
}  // namespace

void ContentPath::SetRoot(const std::filesystem::path& root) { RootPath() = root; }
const std::filesystem::path& ContentPath::Root() { return RootPath(); }

std::filesystem::path ContentPath::Resolve(const std::string& relative) {
    if (relative.empty()) throw ContentError("empty content path");
    if (relative.front() == '/' || relative.find('\\') != std::string::npos ||
        relative.find(':') != std::string::npos)
        throw ContentError("content path \"" + relative + "\" must be relative to the content folder");
    std::filesystem::path p(relative);
    for (const auto& part : p)
        if (part == "..") throw ContentError("content path \"" + relative + "\" leaves the content folder");
    return RootPath() / p;
}

bool ContentPath::Exists(const std::string& relative) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(relative), ec);
}

std::string ContentPath::ReadText(const std::string& relative) {
    auto path = Resolve(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(relative + ": cannot read the file");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace gh
