#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/StaticResets.h"

namespace tool {

// A failure the user can act on; its message is the one-line reason printed on standard error.
class ToolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The command was called wrongly (exit 2), as opposed to work that failed (exit 1).
class UsageError : public ToolError {
  public:
    using ToolError::ToolError;
};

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
