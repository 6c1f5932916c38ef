#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Orvo::DataUtil {

// Which conversion a CSV text gets. Sheet texts come from the spreadsheet service and are cleaned
// (quotes dropped, in-cell line breaks written as "¥n", backspaces removed); local texts ship with
// the game and are taken as they are.
enum class CSVRules { Sheet, Local };

// Turns a CSV text (CR LF between lines, a comma between cells, no quoting) into one JSON object
// text per data row, keyed by the header cells. Values are copied without escaping, so the texts
// are only as valid as the cells allow.
class CSVToJsonRows {
  public:
    static std::vector<std::string> Convert(std::string_view csv, CSVRules rules);
};

}  // namespace Orvo::DataUtil
