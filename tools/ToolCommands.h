#pragma once
#include <filesystem>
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
