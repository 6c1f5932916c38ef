// json FILE...: a content file as plain JSON, for tools that do not take comments (jq, editors).
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/io/Folders.h"
#include "engine/scene/ContentJson.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

// Files are read, parsed and printed one after another. When a later one fails, the texts of those
// before it are already on standard output and the rest are not tried.
int RunJson(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {.flags = {"--compact"}});
    if (parsed.words.empty()) throw UsageError("no FILE given (usage: json FILE... [--compact])");
    // A negative indent makes dump write everything on one line; 2 gives one member a line.
    const int indent = parsed.Has("--compact") ? -1 : 2;
    for (const std::string& file : parsed.words) {
        std::string text;
        try {
            text = gh::Folders::ReadFile(file);
        } catch (const std::system_error& e) {
            throw ToolError(e.what());
        }
        std::string out;
        try {
            // The file name goes along with the text so that a parse error can say which file it
            // is in.
            out = gh::ParseContentJson(text, file).dump(indent);
        } catch (const gh::ContentError& e) {
            throw ToolError(e.what());
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        // Ends each text with a line break, so several files give a sequence of separate JSON
        // texts and not one array.
        std::fputc('\n', stdout);
    }
    return 0;
}

}  // namespace
}  // namespace tool

// The handler takes any number of files, unlike the commands here that set maxWords to 1.
GH_TOOL_COMMAND({"json", "prints content files as plain JSON (comments dropped)",
                 "usage: glassharbor-tool json FILE... [--compact]\n"
                 "\n"
                 "Prints each content FILE (a scene, template, asset or setting, which may hold //\n"
                 "and /* */ comments) as plain JSON, its members in their order, two spaces an\n"
                 "indent (--compact: one line), one text a file, so tools that read only JSON can\n"
                 "take it:  glassharbor-tool json content/scenes/01_Home.json | jq '.objects[].name'\n"
                 "A file that does not parse is an error naming its place, as in the player.\n",
                 tool::RunJson});
