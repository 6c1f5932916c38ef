#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace gh::app {

class PlayScriptRunner;

// One argument of a play-script command.
struct PlayArg {
    const char* name;  // as the usage line shows it: "SECONDS", "PATH", "on|off"
    // The argument's form: empty when it holds, else the whole failure line (the command's name
    // is given for it). Null: any word.
    std::string (*check)(const std::string& command, const std::string& value) = nullptr;
    bool colour = false;  // "#RRGGBB" here is the argument, not a comment
};

// A play-script command: everything about it in one entry, from which the parser checks a line,
// the runner plays it, and the player's --help and the reference describe it.
struct PlayCommand {
    const char* name;
    std::vector<PlayArg> args;
    const char* help;         // what it does, after the usage line ("" for nothing more to say)
    bool restOfLine = false;  // the last argument takes the rest of the line, unless quoted
    bool lineBreaks = false;  // a quoted "\n" in the arguments is a line break
    void (*run)(PlayScriptRunner& runner, const std::vector<std::string>& args) = nullptr;

    // "wait SECONDS"
    std::string Usage() const;
};

// "#RRGGBB"
bool IsHexColour(const std::string& text);

class PlayCommands {
  public:
    // In the order the help lists them.
    static const std::vector<PlayCommand>& All();
    static const PlayCommand* Find(std::string_view name);
    // The play-script part of the player's --help: one command a line or more.
    static std::string Help();
    // Every command as [{"name": ..., "args": [...], "help": ..., "restOfLine": ...}], in order.
    static std::string ToJson();
};

}  // namespace gh::app
