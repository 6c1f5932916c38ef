#include "engine/scene/ContentWatch.h"

#include <filesystem>
#include <map>

#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"

namespace gh {

namespace fs = std::filesystem;

namespace {
using Stamp = fs::file_time_type;
using FileSet = std::map<std::string, Stamp>;

struct WatchState {
    bool enabled = false;
    int building = 0;  // nested single loads under way
    FileSet files;     // the running scene's
    FileSet loading;   // the scene being built
};
WatchState& State() {
    static WatchState s;
    return s;
}
GH_STATIC_RESET([] { State() = WatchState{}; });

// A file gone is a change too; it stamps as the earliest time.
Stamp StampOf(const std::string& relative) {
    std::error_code ec;
    Stamp t = fs::last_write_time(Folders::ResolveContentPath(relative), ec);
    return ec ? Stamp::min() : t;
}
}  // namespace

void ContentWatch::Enable(bool on) {
    auto& s = State();
    s.enabled = on;
    if (!on) {
        s.files.clear();
        s.loading.clear();
    }
}

bool ContentWatch::enabled() { return State().enabled; }

void ContentWatch::Note(const std::string& relative) {
    auto& s = State();
    if (!s.enabled || relative.empty()) return;
    FileSet& into = s.building > 0 ? s.loading : s.files;
    // The first stamp counts: a later use of a cached copy says nothing of what was read.
    if (!into.contains(relative)) into.emplace(relative, StampOf(relative));
}

void ContentWatch::BeginScene() {
    auto& s = State();
    if (s.building++ == 0) s.loading.clear();
}

void ContentWatch::EndScene(bool loaded) {
    auto& s = State();
    if (s.building == 0 || --s.building > 0) return;
    if (loaded) {
        s.files = std::move(s.loading);
    } else {
        for (auto& [path, stamp] : s.loading) s.files.insert_or_assign(path, stamp);
    }
    s.loading.clear();
}

std::vector<std::string> ContentWatch::Changed() {
    std::vector<std::string> changed;
    for (auto& [path, stamp] : State().files) {
        Stamp now = StampOf(path);
        if (now == stamp) continue;
        stamp = now;
        changed.push_back(path);
    }
    return changed;
}

std::vector<std::string> ContentWatch::Files() {
    std::vector<std::string> out;
    for (auto& [path, stamp] : State().files) out.push_back(path);
    return out;
}

}  // namespace gh
