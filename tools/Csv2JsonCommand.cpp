// csv2json FILE [--local]: the JSON row texts of a CSV file, as the import would make them.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/import/CSVToJsonRows.h"
#include "engine/core/ContentError.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

// Standard output carries the JSON alone; warnings go to standard error, so the output can be
// piped. Warnings do not change the exit status of 0, while a refusal leaves by UsageError or
// ToolError before anything is printed.
int RunCsv2Json(const std::vector<std::string>& args) {
    ParsedArgs parsed =
        ParseArgs(args, {.flags = {"--local"}, .maxWords = 1, .tooMany = "more than one FILE given"});
    if (parsed.words.empty()) throw UsageError("no FILE given (usage: csv2json FILE [--local])");
    const std::string file = parsed.words[0];
    const bool local = parsed.Has("--local");

    // Read as the import reads a local file, so both give the same rows.
    const std::string csv = ReadCsvFile(file);
    // The rules only know CR LF: a file saved with bare LF is all header, which is rarely meant.
    if (csv.find("\r\n") == std::string::npos && csv.find('\n') != std::string::npos)
        std::fprintf(
            stderr,
            "glassharbor-tool csv2json: warning: %s has no CR LF line breaks; it is read as a header only\n",
            file.c_str());

    // Convert fills this through the pointer while the rows come back as its result, so a table
    // with doubtful cells still gives its rows.
    std::vector<std::string> warnings;
    std::vector<std::string> rows;
    try {
        rows = Orvo::DataUtil::CSVToJsonRows::Convert(
            csv, local ? Orvo::DataUtil::CSVRules::Local : Orvo::DataUtil::CSVRules::Sheet, &warnings);
    } catch (const gh::ContentError& e) {
        // The reason is put behind the file name here, because Convert is handed the text and not
        // the path.
        throw ToolError(file + ": " + e.what());
    }
    for (const auto& warning : warnings)
        std::fprintf(stderr, "glassharbor-tool csv2json: warning: %s\n", warning.c_str());
    std::string out;
    try {
        out = nlohmann::json(rows).dump(2, ' ', false);
    } catch (const nlohmann::json::type_error& e) {
        // dump throws type_error when it meets bytes that are not valid UTF-8, so the check comes
        // with the writing and needs no pass of its own.
        throw ToolError(file + " is not UTF-8 text (" + e.what() + ")");
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

}  // namespace
}  // namespace tool

// The macro stands outside namespace tool, hence the qualified handler name. In the help text the
// escape \xA5 ends at the n because n is no hex digit; a letter from a to f there would be taken
// into it.
GH_TOOL_COMMAND({"csv2json", "prints a CSV file's JSON row texts",
                 "usage: glassharbor-tool csv2json FILE [--local]\n"
                 "\n"
                 "Prints the JSON row texts of the CSV file FILE as one JSON array of strings: one\n"
                 "text per data row, keyed by the header cells. Rows end in CR LF (the file's last\n"
                 "line end is not a row, as for import --csv) and commas separate cells. A cell\n"
                 "that starts with a double quote runs to its closing quote: the commas, doubled\n"
                 "quotes (one quote each) and line breaks inside belong to it. Every header cell\n"
                 "and value is written as an escaped JSON string. By default the sheet import's\n"
                 "rules apply (line breaks inside a cell written as the marker \"\xC2\xA5n\",\n"
                 "backspaces removed); --local keeps both, as the game does with its shipped\n"
                 "tables. A UTF-8 byte-order mark before the header is skipped. A file that\n"
                 "mixes line ends (a line ending in LF alone among CR LF ones) or whose header\n"
                 "has more than 20000 cells is refused, naming the line.\n"
                 "Standard error gets a warning naming the line and column of each cell the table\n"
                 "may lose: a row with more or fewer cells than the header, a repeated header cell,\n"
                 "a quoted cell that is never closed.\n",
                 tool::RunCsv2Json});
