/*
 * Keeps a set of kind, file and line for the content a run reaches and turns it into sorted text.
 * The loaders' notes tie component ids and loaded texts to files; the Reached calls look these up
 * and end in ReachedLine, which does the insert. Recording must be on before content loads, since
 * a note made while it is off is dropped and later lookups then find nothing.
 */
#include "engine/scene/Coverage.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/io/Folders.h"
#include "engine/object/Component.h"
#include "engine/scene/ContentLines.h"
#include "engine/scene/ContentPath.h"

namespace gh {

namespace {

struct Origin {
    size_t file;  // index into State::files
    std::string pointer;
};

// fileIndex and files mirror each other: fileIndex[f] is the position of f in files. Files are
// only appended until Reset, so the indices held in origins stay valid.
struct State {
    // The tuple's order is the order of the written record, and the set drops repeats. Lines
    // compare as numbers, so 9 comes before 10.
    std::set<std::tuple<std::string, std::string, int>> reached;  // kind, file, line
    std::vector<std::string> files;
    std::unordered_map<std::string, size_t> fileIndex;
    std::unordered_map<uint64_t, Origin> origins;                                // by component instance id
    std::map<std::string, std::unordered_map<std::string, int>> lines;           // by file
    std::unordered_multimap<size_t, std::pair<std::string, std::string>> texts;  // by text hash: file, text
};

State& state() {
    static State s;
    return s;
}

size_t FileIndex(const std::string& file) {
    State& s = state();
    // The size is taken before the push, so it is the slot the new file will fill: with two files
    // known, a third gets index 2.
    auto [it, added] = s.fileIndex.try_emplace(file, s.files.size());
    if (added) s.files.push_back(file);
    return it->second;
}

// The line of a pointer in a content file, from its text scanned once; 0 when unknown.
int LineOf(const std::string& file, const std::string& pointer) {
    auto& lines = state().lines;
    auto it = lines.find(file);
    if (it == lines.end()) {
        std::string text;
        // An unreadable file is scanned as empty text and that result is cached too, so it is not
        // tried again until Reset.
        try {
            text = ContentPath::ReadText(file);
        } catch (const std::exception&) {
        }
        it = lines.emplace(file, ContentLines(text)).first;
    }
    auto at = it->second.find(pointer);
    return at == it->second.end() ? 0 : at->second;
}

}  // namespace

void Coverage::Start() { recording_ = true; }

void Coverage::Reset() {
    recording_ = false;
    // This also drops the cached line tables, so a file edited since is scanned anew.
    state() = State{};
}

void Coverage::ReachedLine(const char* kind, const std::string& file, int line) {
    if (!recording_ || line <= 0 || file.empty()) return;
    state().reached.emplace(kind, file, line);
}

void Coverage::ReachedAt(const char* kind, const std::string& file, const std::string& pointer) {
    // Tested here as well as in ReachedLine, because LineOf may read and scan a whole file.
    if (!recording_) return;
    ReachedLine(kind, file, LineOf(file, pointer));
}

void Coverage::Reached(const char* kind, const Component& component) {
    if (!recording_) return;
    State& s = state();
    auto it = s.origins.find(component.GetInstanceID());
    if (it == s.origins.end()) return;
    ReachedAt(kind, s.files[it->second.file], it->second.pointer);
}

void Coverage::ReachedInText(const char* kind, const std::string& text, int line) {
    if (!recording_) return;
    auto range = state().texts.equal_range(std::hash<std::string>{}(text));
    // Texts are compared in full, as different texts can share a hash. Files with equal text
    // cannot be told apart; one of them gets the hit.
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.second == text) return ReachedLine(kind, it->second.first, line);
}

void Coverage::NoteOrigin(const Component& component, const std::string& file, const std::string& pointer) {
    if (!recording_) return;
    state().origins[component.GetInstanceID()] = {FileIndex(file), pointer};
}

void Coverage::NoteText(const std::string& file, const std::string& text) {
    if (!recording_) return;
    auto& texts = state().texts;
    size_t hash = std::hash<std::string>{}(text);
    auto range = texts.equal_range(hash);
    // Loading an unchanged file again adds nothing; a changed text is kept beside the old one.
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.first == file && it->second.second == text) return;
    texts.emplace(hash, std::make_pair(file, text));
}

std::string Coverage::Text() {
    std::error_code ec;
    std::filesystem::path root =
        std::filesystem::weakly_canonical(std::filesystem::absolute(ContentPath::Root()), ec);
    std::string out = "# glassharbor coverage 1\n# content " + root.generic_string() + "\n";
    for (const auto& [kind, file, line] : state().reached)
        out += kind + " " + file + ":" + std::to_string(line) + "\n";
    return out;
}

bool Coverage::Write(const std::filesystem::path& file, std::string* reason) {
    try {
        // Text() runs inside the try, so an error while resolving the content folder also comes
        // back as false with its reason.
        Folders::WriteFileAtomic(file, Text());
        return true;
    } catch (const std::exception& e) {
        if (reason) *reason = e.what();
        return false;
    }
}

}  // namespace gh
