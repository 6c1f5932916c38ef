#pragma once
#include <cstddef>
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
//
// A text whose records end in CR LF but that also holds an LF alone outside a quoted cell mixes
// two kinds of line end: the lines ending in LF alone would run into one cell of the row before
// them. It is refused with a ContentError naming the line and column of the first such LF. (A
// text with no CR LF at all is a header only, as before.)
//
// Sizes are bounded (see Limits): a header of more cells than maxColumns, or rows whose JSON texts
// together pass maxRowTextBytes (each row repeats every header cell), throw a ContentError naming
// the line.
class CSVToJsonRows {
  public:
    struct Limits {
        // The sheet service exports at most 18,278 columns; the game's tables have a few dozen.
        static constexpr size_t kDefaultMaxColumns = 20000;
        static constexpr size_t kDefaultMaxRowTextBytes = size_t{512} << 20;
        size_t maxColumns = kDefaultMaxColumns;
        size_t maxRowTextBytes = kDefaultMaxRowTextBytes;
    };
    // The limits of every conversion; tests and tools may change them (reset between tests).
    static Limits& CurrentLimits();

    static std::vector<std::string> Convert(std::string_view csv, CSVRules rules,
                                            std::vector<std::string>* warnings = nullptr);
};

}  // namespace Orvo::DataUtil
