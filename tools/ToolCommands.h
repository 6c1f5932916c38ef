#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/StaticResets.h"

namespace tool {

// A failure the user can act on; its message is the one-line reason printed on standard error.
// The program exits 1.
class ToolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The command line itself is wrong (an unknown option, a missing or extra argument): exit 2.
class UsageError : public ToolError {
  public:
    using ToolError::ToolError;
};

// The content folder a command works on: `given` (from --content), or the sample game's found as
// the player finds it. Throws a ToolError when it is no folder.
std::filesystem::path ContentFolder(const std::string& given);

// An asset named as a content path ("assets/Items", ".json" optional) or by its file's path
// ("content/assets/Items.json", from the working folder or absolute): its content path without
// the extension. A file outside `content` is refused with a ToolError.
std::string AssetContentPath(const std::string& asset, const std::filesystem::path& content);

// A local CSV file as the sheet service would export it: a saved file's last line break ends
// its last row rather than starting an empty one, so it is taken off.
std::string ReadCsvFile(const std::string& file);

// How a sub-command reads its arguments.
struct ArgRules {
    std::vector<std::string> valued = {};  // options followed by their value ("--content DIR")
    std::vector<std::string> flags = {};   // options on their own ("--json")
    std::string optionPrefix = "-";        // other words starting so are refused as unknown options
    size_t maxWords = SIZE_MAX;            // a word beyond this many is refused with `tooMany`
    std::string tooMany = {};
};

struct ParsedArgs {
    std::map<std::string, std::string> values;  // the last value of each valued option given
    std::set<std::string> flags;
    std::vector<std::string> words;  // the rest, in order

    std::string Value(const std::string& option) const {
        auto it = values.find(option);
        return it == values.end() ? std::string() : it->second;
    }
    bool Has(const std::string& flag) const { return flags.count(flag) != 0; }
};

// Reads `args` in order; the first fault throws a UsageError ("--csv needs a value", "unknown
// option \"-x\"", or the rules' `tooMany`).
ParsedArgs ParseArgs(const std::vector<std::string>& args, const ArgRules& rules);

// One sub-command of glassharbor-tool. `run` receives the arguments after the command's name
// (never "--help", which the dispatcher answers with `help`) and returns the exit code.
struct ToolCommand {
    const char* name;
    const char* summary;  // one line, for the command list
    const char* help;     // the usage line and what the command does
    int (*run)(const std::vector<std::string>& args);
};

class ToolCommands {
  public:
    static bool Register(const ToolCommand& command);
    static const ToolCommand* Find(const std::string& name);
    // In name order.
    static std::vector<ToolCommand> All();
};

}  // namespace tool

// Adds a sub-command from its own source file:
//   GH_TOOL_COMMAND({"lint", "checks the content folder", "usage: lint\n...", RunLint});
#define GH_TOOL_COMMAND(...) \
    static const bool GH_CONCAT(gh_tool_command_, __LINE__) = ::tool::ToolCommands::Register(__VA_ARGS__)
