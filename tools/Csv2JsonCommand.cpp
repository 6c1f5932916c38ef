// csv2json FILE [--local]: the JSON row texts of a CSV file, as the import would make them.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/CSVParser.h"
#include "data/JsonFromGoogleSpreadSheet.h"
#include "engine/io/Folders.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

int RunCsv2Json(const std::vector<std::string>& args) {
    std::string file;
    bool local = false;
    for (const auto& arg : args) {
        if (arg == "--local")
            local = true;
        else if (arg.starts_with("-"))
            throw ToolError("unknown option \"" + arg + "\"");
        else if (file.empty())
            file = arg;
        else
            throw ToolError("more than one FILE given");
    }
    if (file.empty()) throw ToolError("no FILE given (usage: csv2json FILE [--local])");

    std::string csv;
    try {
        csv = gh::Folders::ReadFile(file);
    } catch (const std::exception& e) {
        throw ToolError(std::string("cannot read the file: ") + e.what());
    }
    // The rules only know CR LF: a file saved with bare LF is all header, which is rarely meant.
    if (csv.find("\r\n") == std::string::npos && csv.find('\n') != std::string::npos)
        std::fprintf(
            stderr,
            "glassharbor-tool csv2json: warning: %s has no CR LF line breaks; it is read as a header only\n",
            file.c_str());

    const std::vector<std::string> rows =
        local ? Orvo::UISystem::CSVParser::GetJsonArrayFromCSV(csv)
              : Orvo::DataUtil::JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(csv);
    std::string out;
    try {
        out = nlohmann::json(rows).dump(2, ' ', false);
    } catch (const nlohmann::json::type_error& e) {
        throw ToolError(file + " is not UTF-8 text (" + e.what() + ")");
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

}  // namespace
}  // namespace tool

GH_TOOL_COMMAND({"csv2json", "prints a CSV file's JSON row texts",
                 "usage: glassharbor-tool csv2json FILE [--local]\n"
                 "\n"
                 "Prints the JSON row texts of the CSV file FILE as one JSON array of strings: one\n"
                 "text per data row, keyed by the header cells. Lines end in CR LF and every comma\n"
                 "separates cells. By default the sheet import's rules apply (double quotes dropped,\n"
                 "CR and LF inside a line written as the marker \"\xC2\xA5n\", backspaces removed);\n"
                 "--local takes the lines as they are, as the game does with its shipped tables.\n",
                 tool::RunCsv2Json});
