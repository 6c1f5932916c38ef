#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Orvo::DataUtil {

// Which conversion a CSV text gets. Sheet texts come from the spreadsheet service and are cleaned
// (line breaks inside a cell written as "¥n", backspaces removed); local texts ship with the game
// and keep both.
enum class CSVRules { Sheet, Local };

// Turns a CSV text into one JSON object text per data row, keyed by the header cells (line 1).
// Records end at CR LF; cells are separated by commas. A cell that starts with a double quote runs
// to its closing quote, and the commas, doubled quotes and line breaks inside it belong to it; a
// quote elsewhere is text. Every key and value is written as an escaped JSON string, so a row
// text is always valid JSON. A UTF-8 byte-order mark before the header is skipped. A cell that is
// not UTF-8 text throws a gh::ContentError naming its CSV line and column (and header cell).
//
// `warnings`, when given, receives one line per cell the table may lose without the rows showing
// it, naming its CSV line (a record: the header is line 1, and line breaks inside a quoted cell
// start no new line) and its column from 1: a row with more or fewer cells than the header, a
// repeated header cell, a quoted cell that is never closed, a skipped byte-order mark.
class CSVToJsonRows {
  public:
    static std::vector<std::string> Convert(std::string_view csv, CSVRules rules,
                                            std::vector<std::string>* warnings = nullptr);
};

}  // namespace Orvo::DataUtil
