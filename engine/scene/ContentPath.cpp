#include "engine/scene/ContentPath.h"

#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"
#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/scene/ContentWatch.h"

namespace gh {

namespace {
ContentPath::Arriving& ArrivingState() {
    static ContentPath::Arriving arriving;
    return arriving;
}
GH_STATIC_RESET([] { ArrivingState() = {}; });
}  // namespace

// The content folder itself is kept by Folders; this is the scene layer's view of it.
void ContentPath::SetRoot(const std::filesystem::path& root) { Folders::SetContentDir(root); }
std::filesystem::path ContentPath::Root() { return Folders::ContentDir(); }

std::filesystem::path ContentPath::Resolve(const std::string& relative) {
    if (relative.empty()) throw ContentError("empty content path");
    std::filesystem::path p(relative);
    // Compares whole parts: "a..b.png" passes, while "images/../key.png" is refused although it
    // would stay inside.
    for (const auto& part : p)
        if (part == "..") throw ContentError("content path \"" + relative + "\" leaves the content folder");
    return Folders::ResolveContentPath(relative);
}

bool ContentPath::Exists(const std::string& relative) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(relative), ec) || FindArriving(relative);
}

std::string ContentPath::ReadText(const std::string& relative) {
    auto path = Resolve(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(relative + ": cannot read the file");
    ContentWatch::Note(relative);
    // In one read at the size the file has (a room's scene runs to tens of megabytes); what a
    // file that grew meanwhile holds beyond it is read on to its end.
    std::string text;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<size_t>(in.gcount()));
    }
    if (in) {
        std::ostringstream rest;
        rest << in.rdbuf();
        text += rest.str();
    }
    return text;
}

void ContentPath::Expect(Arriving arriving) { ArrivingState() = std::move(arriving); }

void ContentPath::Arrived() { ArrivingState() = {}; }

const ContentPath::ArrivingFile* ContentPath::FindArriving(const std::string& relative) {
    const auto& files = ArrivingState().files;
    if (files.empty()) return nullptr;
    auto it = files.find(relative);
    return it == files.end() ? nullptr : &it->second;
}

bool ContentPath::SceneWaits(const std::string& scene) {
    Arriving& arriving = ArrivingState();
    if (!arriving.scenes.contains(scene)) return false;
    if (arriving.wanted) arriving.wanted();
    return true;
}

}  // namespace gh
