#pragma once
#include <filesystem>
#include <string>

namespace gh {

class Component;

// What content a run reached, for authors to see what their play scripts never reach. Each thing
// is named as lint names places: the content file and the line its entry starts at, with a kind
// ("event", "row", "cut", ...). One record for the process; while it is off every call returns at
// once, so the game may call it on its hot paths.
//
// The record's text (Text, Write): a first line "# glassharbor coverage 1", a line "# content
// DIR" (the content folder's absolute path), then one line per thing reached, "KIND FILE:LINE"
// with FILE relative to that folder, sorted by kind, file and line, without repeats. Things
// written on one line of a file count as one.
class Coverage {
  public:
    static void Start();
    // Stops and forgets what was recorded.
    static void Reset();
    static bool Recording() { return recording_; }

    // A component built from a content file: the line of its entry in the scene or template.
    // Components made by code, or copied from live objects, have no place and are not recorded.
    static void Reached(const char* kind, const Component& component);
    // A value of a content JSON file by its JSON pointer ("/fields/advScenarioData/3").
    static void ReachedAt(const char* kind, const std::string& file, const std::string& pointer);
    // A line (from 1) of a content file.
    static void ReachedLine(const char* kind, const std::string& file, int line);
    // A line of a text file the game loaded, known by its text (a macro handed over as text).
    static void ReachedInText(const char* kind, const std::string& text, int line);

    // Called by the loaders while recording: where a component's entry is written, and the text
    // of a loaded text file.
    static void NoteOrigin(const Component& component, const std::string& file, const std::string& pointer);
    static void NoteText(const std::string& file, const std::string& text);

    static std::string Text();
    // Writes Text() whole (a temporary file renamed into place); false with the reason on failure.
    static bool Write(const std::filesystem::path& file, std::string* reason);

  private:
    static inline bool recording_ = false;
};

}  // namespace gh
