// prefs list|get|set|delete: the player's preference store, read and written through the
// engine's own store code, so every promise of the store (atomic, flushed, damaged text kept
// aside) holds for the tool as for the game.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

struct PrefsArgs {
    std::string verb;
    std::vector<std::string> words;  // the verb's own arguments
    std::string file;                // set --file F
    std::string dataDir;
};

PrefsArgs ReadArgs(const std::vector<std::string>& args) {
    // Only "--" starts an option: a value such as -5 is a word.
    ParsedArgs parsed = ParseArgs(args, {.valued = {"--data-dir", "--file"}, .optionPrefix = "--"});
    PrefsArgs out;
    out.file = parsed.Value("--file");
    out.dataDir = parsed.Value("--data-dir");
    if (!parsed.words.empty()) {
        out.verb = parsed.words[0];
        out.words.assign(parsed.words.begin() + 1, parsed.words.end());
    }
    return out;
}

void Expect(const PrefsArgs& a, size_t count, const char* usage) {
    if (a.words.size() != count) throw UsageError(std::string("usage: prefs ") + usage);
}

// Reads the store as the player would; a damaged file has been moved aside (or left untouched)
// by the store itself, and the tool refuses to go on as if nothing had happened.
void OpenStore(const PrefsArgs& a) {
    if (!a.dataDir.empty()) gh::Folders::SetDataDir(a.dataDir);
    std::string problem = gh::Prefs::LoadProblem();
    if (!problem.empty())
        throw ToolError("the store " + gh::Prefs::FilePath().string() + " is damaged: " + problem);
}

void Flush() {
    if (!gh::Prefs::Save()) throw ToolError("cannot save " + gh::Prefs::FilePath().string());
}

int RunPrefs(const std::vector<std::string>& args) {
    // The store's own log lines would repeat the one-line reason the tool prints.
    gh::Log::SetConsoleEnabled(false);
    PrefsArgs a = ReadArgs(args);
    if (a.verb == "list") {
        Expect(a, 0, "list [--data-dir DIR]");
        OpenStore(a);
        for (const std::string& key : gh::Prefs::Keys())
            std::printf("%s\t%zu\n", key.c_str(), gh::Prefs::GetString(key).size());
        return 0;
    }
    if (a.verb == "get") {
        Expect(a, 1, "get KEY [--data-dir DIR]");
        OpenStore(a);
        if (!gh::Prefs::HasKey(a.words[0])) throw ToolError("no key \"" + a.words[0] + "\" in the store");
        std::string text = gh::Prefs::GetString(a.words[0]);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (a.verb == "set") {
        if (a.file.empty())
            Expect(a, 2, "set KEY TEXT|--file F [--data-dir DIR]");
        else
            Expect(a, 1, "set KEY TEXT|--file F [--data-dir DIR]");
        std::string text;
        if (!a.file.empty()) {
            try {
                text = gh::Folders::ReadFile(a.file);
            } catch (const std::exception& e) {
                throw ToolError(std::string("cannot read the file: ") + e.what());
            }
        } else {
            text = a.words[1];
        }
        OpenStore(a);
        gh::Prefs::SetString(a.words[0], text);
        Flush();
        return 0;
    }
    if (a.verb == "delete") {
        Expect(a, 1, "delete KEY [--data-dir DIR]");
        OpenStore(a);
        if (!gh::Prefs::HasKey(a.words[0])) throw ToolError("no key \"" + a.words[0] + "\" in the store");
        gh::Prefs::DeleteKey(a.words[0]);
        Flush();
        return 0;
    }
    throw UsageError(a.verb.empty() ? "no action given (list, get, set or delete)"
                                    : "unknown action \"" + a.verb + "\" (list, get, set or delete)");
}

}  // namespace
}  // namespace tool

GH_TOOL_COMMAND({"prefs", "reads and writes the player's saved preferences",
                 "usage: glassharbor-tool prefs list [--data-dir DIR]\n"
                 "       glassharbor-tool prefs get KEY [--data-dir DIR]\n"
                 "       glassharbor-tool prefs set KEY TEXT [--data-dir DIR]\n"
                 "       glassharbor-tool prefs set KEY --file F [--data-dir DIR]\n"
                 "       glassharbor-tool prefs delete KEY [--data-dir DIR]\n"
                 "\n"
                 "Works on the preference store of the data folder DIR (default: the player's own,\n"
                 "$XDG_DATA_HOME/glassharbor or ~/.local/share/glassharbor) through the game's store\n"
                 "code: a change is written and flushed as the game writes it.\n"
                 "  list    each key with the size of its text in bytes, one per line (tab between)\n"
                 "  get     the text stored under KEY, exactly, with nothing added\n"
                 "  set     stores TEXT (or the bytes of file F) under KEY\n"
                 "  delete  removes KEY\n"
                 "A store that cannot be read is moved aside (as the game does on its next start)\n"
                 "and the command fails: run it again to work on a fresh store.\n"
                 "Exit 0 on success, 1 when the store is damaged, a key to get or delete is absent or\n"
                 "the store cannot be saved, 2 on a usage error.\n"
                 "Example: glassharbor-tool prefs get EscapeGameSaveData --data-dir /tmp/save\n",
                 tool::RunPrefs});
