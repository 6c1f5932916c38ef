#pragma once
#include <string>
#include <vector>

namespace gh {

// The content files the running scene was built from, for reloading it when one changes. Readers
// of content (scene, template and asset files, pictures, sounds, texts) note each path they use;
// a single scene load starts a fresh set, so files of the scenes left behind are not watched.
// Nothing is noted until Enable, so a run without live reload pays nothing.
class ContentWatch {
  public:
    static void Enable(bool on);
    static bool enabled();

    // A content path ("scenes/Room.json") that was just read or used.
    static void Note(const std::string& relative);

    // A single scene load brackets its reads: on success its set replaces the last one; on
    // failure both are kept, so the scene still running and the file that broke the load are
    // watched.
    static void BeginScene();
    static void EndScene(bool loaded);

    // The watched paths whose file changed (or went missing) since it was noted or last reported,
    // each reported once per change.
    static std::vector<std::string> Changed();
    static std::vector<std::string> Files();
};

}  // namespace gh
