/*
 * Keeps the table of sub-commands and the helpers their code shares. Commands enter the table
 * through Register while the program's statics are set up, and are looked up later by name. A
 * command's own code can then split its arguments with ParseArgs, settle the folder with
 * ContentFolder and name assets with AssetContentPath. Faults leave these helpers as a UsageError
 * or ToolError, not as a return value.
 */
#include "tools/ToolCommands.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Folders.h"

namespace tool {
namespace {
// A static inside the function is made on first use, so the table exists for the first Register
// whatever order the source files are initialised in.
std::map<std::string, ToolCommand>& Table() {
    static std::map<std::string, ToolCommand> table;
    return table;
}
}  // namespace

ParsedArgs ParseArgs(const std::vector<std::string>& args, const ArgRules& rules) {
    auto listed = [](const std::vector<std::string>& list, const std::string& arg) {
        return std::find(list.begin(), list.end(), arg) != list.end();
    };
    ParsedArgs out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (listed(rules.valued, arg)) {
            if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
            // The next argument is taken whatever it looks like: "--content --json" makes "--json"
            // the folder.
            out.values[arg] = args[++i];
        } else if (listed(rules.flags, arg)) {
            out.flags.insert(arg);
        } else if (arg.starts_with(rules.optionPrefix)) {
            throw UsageError("unknown option \"" + arg + "\"");
        } else if (out.words.size() == rules.maxWords) {
            throw UsageError(rules.tooMany);
        } else {
            out.words.push_back(arg);
        }
    }
    return out;
}

bool ToolCommands::Register(const ToolCommand& command) {
    // A second command of the same name is not stored: the first stays and the result is false.
    return Table().emplace(command.name, command).second;
}

const ToolCommand* ToolCommands::Find(const std::string& name) {
    auto it = Table().find(name);
    // The pointer stays good as commands are added, since a map does not move its entries.
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<ToolCommand> ToolCommands::All() {
    std::vector<ToolCommand> out;
    for (auto& [name, command] : Table()) out.push_back(command);
    return out;
}

std::filesystem::path ContentFolder(const std::string& given) {
    namespace fs = std::filesystem;
    fs::path folder = given;
    if (folder.empty()) {
        std::optional<gh::Folders::ContentPlace> found = gh::Folders::FindContent();
        if (!found)
            throw ToolError("no game found: none of these folders holds one (settings/build.json):\n" +
                            gh::Folders::ContentPlacesTried() + "give the content folder with --content DIR");
        folder = found->dir;
        gh::Log::Info("content: " + folder.string() + " (found in " + found->what + ")");
    }
    std::error_code ec;
    if (!fs::exists(folder, ec)) throw ToolError("the content folder " + folder.string() + " does not exist");
    if (!fs::is_directory(folder, ec))
        throw ToolError("the content folder " + folder.string() + " is a file, not a folder");
    return folder;
}

std::string AssetContentPath(const std::string& asset, const std::filesystem::path& content) {
    namespace fs = std::filesystem;
    std::string path = asset.ends_with(".json") ? asset.substr(0, asset.size() - 5) : asset;
    std::error_code ec;
    const fs::path file = path + ".json";
    // With no such file in reach of the working folder, the name is taken as a content path and
    // not checked further.
    if (!fs::is_regular_file(file, ec)) return path;
    const fs::path inside =
        fs::weakly_canonical(file, ec).lexically_relative(fs::weakly_canonical(content, ec));
    // From "content/assets/Items.json" and the folder "content", `inside` is "assets/Items.json".
    // A first part of ".." means the file lies outside, and an empty path that the two share no
    // root.
    if (!inside.empty() && *inside.begin() != "..") {
        std::string relative = inside.generic_string();
        return relative.substr(0, relative.size() - 5);
    }
    // A content path of the same name is meant when it exists: the file is only in the working folder.
    if (fs::is_regular_file(content / file, ec) && file.is_relative()) return path;
    throw ToolError(asset + " lies outside the content folder " + content.string() +
                    "; name its folder with --content");
}

std::string ReadCsvFile(const std::string& file) {
    std::string csv;
    try {
        csv = gh::Folders::ReadFile(file);
    } catch (const std::exception& e) {
        throw ToolError(std::string("cannot read the CSV file: ") + e.what());
    }
    if (csv.ends_with("\r\n")) csv.resize(csv.size() - 2);
    return csv;
}

}  // namespace tool
