// new TYPE NAME [--content DIR]: writes an empty data asset of a type, ready for import.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/Folders.h"
#include "engine/scene/DataAsset.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;

// Creates the JSON file of a new data asset with its fields at their defaults. RunNew checks the
// arguments, type, name and target before it touches the disk, then has the type create an asset,
// serializes it and writes the text in one go. The list of type names built here goes into its
// error messages, so a wrong TYPE shows the valid ones.
std::string TypeList() {
    std::string list;
    for (const std::string& name : gh::Assets::TypeNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The name becomes part of a path, so no separator may pass: "a/b" is refused, as is "..", through
// its leading dot. The cast matters because isalnum is undefined for negative char values, which
// bytes above 127 can be.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return name.front() != '.';
}

int RunNew(const std::vector<std::string>& args) {
    ParsedArgs parsed =
        ParseArgs(args, {.valued = {"--content"}, .maxWords = 2, .tooMany = "more than TYPE and NAME given"});
    // ParseArgs is given the upper limit of two words; too few are caught here, before words[0]
    // and words[1] are read.
    if (parsed.words.size() < 2)
        throw UsageError("usage: new TYPE NAME [--content DIR] (types: " + TypeList() + ")");
    const std::string& typeName = parsed.words[0];
    const std::string& name = parsed.words[1];
    const gh::DataAssetType* type = gh::Assets::FindType(typeName);
    if (!type) throw ToolError("no data asset type \"" + typeName + "\"; the types are: " + TypeList());
    if (!ValidName(name))
        throw ToolError(
            "\"" + name +
            "\" is no asset name: letters, digits, '_', '-' and '.' only (the file is assets/NAME.json)");
    const fs::path content = ContentFolder(parsed.Value("--content"));
    // The extension is appended to the name, so a dot inside it survives: "a.b" gives
    // assets/a.b.json.
    const fs::path file = content / "assets" / (name + ".json");
    std::error_code ec;
    // Tested before any folder is made, so a refused run leaves the content folder as it was.
    if (fs::exists(file, ec)) throw ToolError(file.string() + " exists already; new never replaces an asset");
    fs::create_directories(file.parent_path(), ec);

    std::shared_ptr<gh::DataAsset> asset = type->create();
    // Set before ToJson runs on the asset, and without ".json", the same form the import command
    // takes.
    asset->assetPath = "assets/" + name;
    // The leading "//" line is not standard JSON, so whatever reads the file has to accept
    // comments.
    std::string text = "// A " + typeName +
                       " made by glassharbor-tool new; fill it with glassharbor-tool import.\n" +
                       gh::Assets::ToJson(*asset).dump(2) + "\n";
    try {
        gh::Folders::WriteFileAtomic(file, text);
    } catch (const std::system_error& e) {
        throw ToolError(e.what());
    }
    std::printf("wrote %s (%s)\n", file.string().c_str(), typeName.c_str());
    // Looking for the quoted field name in the serialized text avoids a list of types here: the
    // hint appears for whichever type writes that field.
    if (text.find("\"loadingGoogleSpreadSheetUrl\"") != std::string::npos)
        std::printf(
            "next: put the sheet's address in loadingGoogleSpreadSheetUrl and run\n"
            "  glassharbor-tool import assets/%s\nor import a local file:\n"
            "  glassharbor-tool import assets/%s --csv sheets/%s.csv\n",
            name.c_str(), name.c_str(), name.c_str());
    return 0;
}

}  // namespace
}  // namespace tool

// RunNew sits in an unnamed namespace, so it can be registered only from within this source file.
GH_TOOL_COMMAND({"new", "writes an empty data asset of a type",
                 "usage: glassharbor-tool new TYPE NAME [--content DIR]\n"
                 "\n"
                 "Writes assets/NAME.json in the content folder (default: the sample game's): a data\n"
                 "asset of TYPE with every field at its default, the sheet's address field included,\n"
                 "so that import can fill it:\n"
                 "  glassharbor-tool new AdvDatastore LighthouseScenario\n"
                 "  glassharbor-tool import assets/LighthouseScenario --csv sheets/LighthouseScenario.csv\n"
                 "An existing file is never replaced. An unknown TYPE lists the types there are.\n",
                 tool::RunNew});
