// glassharbor-tool: the authoring jobs, one sub-command each (see ToolCommands.h to add one).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registrations.h"
#include "tools/ToolCommands.h"

namespace {

// Exit codes: the work failed, or the command line was wrong.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

void PrintCommandList(std::FILE* out) {
    std::fprintf(out,
                 "usage: glassharbor-tool COMMAND [ARGS...]\n       glassharbor-tool COMMAND --help\n"
                 "       glassharbor-tool --version\n\n"
                 "Exits 0 when done, 1 when the work failed, 2 on a usage error.\n\ncommands:\n");
    for (const auto& c : tool::ToolCommands::All()) std::fprintf(out, "  %-10s %s\n", c.name, c.summary);
}

// Standard error gets one line per failure, whatever the message held.
int Fail(const std::string& command, std::string reason, int code) {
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
        return kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintCommandList(stdout);
        return 0;
    }
    if (args[0] == "--version") {
        std::printf("glassharbor-tool %s\n", GH_VERSION);
        return 0;
    }
    if (std::string clashes = gh::Registrations::Report(); !clashes.empty())
        return Fail("", "refusing to start: " + clashes, kFailed);
    const tool::ToolCommand* command = tool::ToolCommands::Find(args[0]);
    if (!command) return Fail("", "unknown command \"" + args[0] + "\" (try --help)", kUsage);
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
        return Fail(command->name,
                    std::string(e.what()) + " (see glassharbor-tool " + command->name + " --help)", kUsage);
    } catch (const std::exception& e) {
        return Fail(command->name, e.what(), kFailed);
    }
}
