// macro FILE: prints the cuts a macro text parses into, as the macro runner receives them.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

using Orvo::ADVGame::ICutVO;
using Json = nlohmann::ordered_json;

// Binary mode keeps the bytes as they are in the file, line breaks included, so the parser sees
// the same text on each platform.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds from the inside out: values into a command, commands into the cut. The ordered JSON type
// keeps the fields in the order written here, which is the order the help text shows.
Json CutJson(const ICutVO& cut) {
    Json commands = Json::array();
    for (const auto& command : cut.Commands()) {
        Json values = Json::array();
        // The braces make an object of each value, as nlohmann reads a list of pairs that begin
        // with a string as an object.
        for (const auto& value : command->CommandValues())
            values.push_back(
                {{"CommandValueType", gh::EnumText(value->CommandValueType())}, {"Value", value->Value()}});
        commands.push_back({{"CommandType", gh::EnumText(command->CommandHeadVO().CommandType())},
                            {"CommandValue", command->CommandHeadVO().CommandValue()},
                            {"CommandValues", std::move(values)}});
    }
    return {{"Number", cut.Number()},
            {"WindowCharacterName", cut.WindowVO().WindowCharacterName()},
            {"WindowText", cut.WindowVO().WindowText()},
            {"Commands", std::move(commands)}};
}

int RunMacro(const std::vector<std::string>& args) {
    // An argument beginning with "-" gets the usage, so a file of such a name has to be given as
    // "./-name".
    if (args.size() != 1 || args[0].starts_with("-")) {
        std::fputs("usage: glassharbor-tool macro FILE\n", stderr);
        return 2;
    }
    const std::string text = ReadFile(args[0]);
    std::vector<std::shared_ptr<ICutVO>> cuts;
    // The parser's error becomes a ToolError with the same message. Nothing is printed before this
    // point, so a macro that does not parse leaves stdout empty.
    try {
        cuts = Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil(text).Deserialize();
    } catch (const gh::ContentError& e) {
        throw ToolError(e.what());
    }
    Json list = Json::array();
    for (const auto& cut : cuts) list.push_back(CutJson(*cut));
    const std::string out = list.dump(2, ' ', false) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

}  // namespace
}  // namespace tool

GH_TOOL_COMMAND({"macro", "prints the cuts a macro text parses into",
                 "usage: glassharbor-tool macro FILE\n"
                 "\n"
                 "Parses the macro text FILE (such as content/macros/warehouse_lantern.txt) as the\n"
                 "macro runner does and prints its cuts as one JSON array, in order, a cut an object\n"
                 "  {\"Number\": N, \"WindowCharacterName\": ..., \"WindowText\": ...,\n"
                 "   \"Commands\": [{\"CommandType\": NAME, \"CommandValue\": ...,\n"
                 "                  \"CommandValues\": [{\"CommandValueType\": NAME, \"Value\": ...}]}]}\n"
                 "Empty cuts are left out; their numbers stay used, so numbers can have gaps.\n"
                 "A macro that does not parse exits 1 with the parser's message.\n",
                 tool::RunMacro});
