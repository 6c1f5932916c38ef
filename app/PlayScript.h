#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Excerpt.h"

namespace gh::app {

// A play script failed: at a line of the file (0 when no line is to blame).
class ScriptError : public std::runtime_error {
  public:
    // The reason may echo the script's own text, which can be any length: it is cut to a line a
    // reader can take in, its start and end kept.
    ScriptError(int line, const std::string& reason)
        : std::runtime_error(Excerpt(reason, kMaxReason)), line(line) {}
    static constexpr size_t kMaxReason = 2000;
    int line;
};

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

// A play script: one command a line. Arguments are separated by spaces; an argument with spaces
// (or a '#') is written in double quotes, with \" and \\ inside (and \n for a line break in the
// texts of `type` and `expect-text`). The last argument of `type`, `expect-text`, `expect-pref`,
// `expect-saved`, `expect-log`, `expect-log-count` and `set-pref` takes the rest of the line as it
// stands, unless quoted. A '#' at the start of a line or after a space starts a comment. The first line may
// be
// `#!glassharbor OPTIONS`, the options to run the script with.
class PlayScript {
  public:
    // One command runs the game on for at most an hour of game time, so no line can hang a run.
    static constexpr double kMaxWaitSeconds = 3600;
    static constexpr long kMaxFrames = 216000;

    // Checks every line (command names, argument counts and forms) before anything runs.
    static PlayScript Parse(const std::string& text);
    static PlayScript Load(const std::filesystem::path& file);

    std::vector<std::string> options;  // from the #!glassharbor line
    std::vector<ScriptCommand> commands;
};

}  // namespace gh::app
