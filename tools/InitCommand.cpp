// init DIR: writes a small game of one's own to start from, into a new or empty folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/Folders.h"
#include "tools/StarterFiles.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;

// Refuses before the first write or goes on to write the whole set; there is no option to write
// over a folder in use.
int RunInit(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {.maxWords = 1, .tooMany = "more than one folder given"});
    if (parsed.words.empty()) throw UsageError("usage: init DIR");
    const fs::path dir = parsed.words[0];
    // With an error code the queries return false instead of throwing. A folder that cannot be
    // listed thus counts as not empty and is refused.
    std::error_code ec;
    if (fs::exists(dir, ec)) {
        if (!fs::is_directory(dir, ec)) throw ToolError(dir.string() + " is a file, not a folder");
        // Nothing an author already has is overwritten or mixed in with the starter's files.
        if (!fs::is_empty(dir, ec))
            throw ToolError(dir.string() + " is not empty; init writes only into a new or empty folder");
    }
    for (const EmbeddedFile& file : StarterFiles()) {
        // The embedded paths must be relative: joining an absolute path would drop dir and write
        // outside it.
        const fs::path path = dir / fs::path(file.path);
        // Also makes dir itself when it is new. For play/finish.play it makes dir/play, and for a
        // folder already there it does nothing. Its error code is not looked at; the write below
        // is what reports a folder that could not be made.
        fs::create_directories(path.parent_path(), ec);
        try {
            gh::Folders::WriteFileAtomic(path, file.bytes);
        } catch (const std::exception& e) {
            // The first failed write ends the command, and files written before it stay in the
            // folder.
            throw ToolError("cannot write " + path.string() + ": " + e.what());
        }
    }
    // Kept in a local so the pointers passed to printf stay good through the call. The format
    // takes the count once and the folder five times, in that order.
    const std::string d = dir.string();
    std::printf(
        "wrote %zu files into %s: a game of one quest (title, opening story, one room, ending)\n"
        "next:\n"
        "  glassharbor-tool lint --content %s\n"
        "  glassharbor --content %s\n"
        "  glassharbor --content %s --headless --script %s/play/finish.play --screenshot-dir SHOTS\n",
        StarterFiles().size(), d.c_str(), d.c_str(), d.c_str(), d.c_str(), d.c_str());
    return 0;
}

}  // namespace
}  // namespace tool

// The next steps shown here and those RunInit prints name the same commands and the same play
// script, so they change together.
GH_TOOL_COMMAND({"init", "writes a small game to start from into a new folder",
                 "usage: glassharbor-tool init DIR\n"
                 "\n"
                 "Writes a small complete game into the folder DIR, which must be new or empty: the\n"
                 "splash, a title, an opening story scene (a scenario imported from a sheet), one quest\n"
                 "whose room has a code puzzle, home, the quest list, the stage start, the ending\n"
                 "roll, the string table in three languages, and play/finish.play, a play script that\n"
                 "plays it to its end. It lints clean and plays as it is:\n"
                 "  glassharbor-tool init mygame\n"
                 "  glassharbor-tool lint --content mygame\n"
                 "  glassharbor --content mygame\n"
                 "The files are those of tools/starter, carried inside the tool. A folder that holds\n"
                 "anything is refused and left as it is. docs/authoring/ tells how to grow the game.\n",
                 tool::RunInit});
