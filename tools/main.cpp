// glassharbor-tool: the authoring jobs, one sub-command each (see ToolCommands.h to add one).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/ToolCommands.h"

namespace {

void PrintCommandList(std::FILE* out) {
    std::fprintf(
        out,
        "usage: glassharbor-tool COMMAND [ARGS...]\n       glassharbor-tool COMMAND --help\n\ncommands:\n");
    for (const auto& c : tool::ToolCommands::All()) std::fprintf(out, "  %-10s %s\n", c.name, c.summary);
}

// Standard error gets one line per failure, whatever the message held.
int Fail(const std::string& command, std::string reason, int code = 1) {
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    std::fprintf(stderr, "glassharbor-tool%s%s: %s\n", command.empty() ? "" : " ", command.c_str(),
                 reason.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintCommandList(stderr);
        return 1;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintCommandList(stdout);
        return 0;
    }
    const tool::ToolCommand* command = tool::ToolCommands::Find(args[0]);
    if (!command) return Fail("", "unknown command \"" + args[0] + "\" (try --help)");
    args.erase(args.begin());
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::fputs(command->help, stdout);
        return 0;
    }
    // Log lines would mix with the command's output; only errors reach standard error.
    gh::Log::SetConsoleLevel(gh::LogLevel::Error);
    try {
        return command->run(args);
    } catch (const tool::UsageError& e) {
        return Fail(command->name, e.what(), 2);
    } catch (const std::exception& e) {
        return Fail(command->name, e.what());
    }
}
