#include "data/import/CSVToJsonRows.h"

#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/core/ContentError.h"
#include "engine/core/JsonEscape.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/Utf16.h"

namespace Orvo::DataUtil {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreakMarker = "\xC2\xA5n";  // "¥n"

// How a cell ended: before a comma (more cells follow), at the CR LF closing its record (a further
// record follows, maybe empty), or at the end of the text.
enum class CellEnd { Comma, Record, Text };

CSVToJsonRows::Limits limits;
GH_STATIC_RESET([] { limits = {}; });

// Walks the text once, a cell at a time.
class CellReader {
  public:
    explicit CellReader(std::string_view text) : rest_(text) {}

    // An LF alone (not after a CR) was met outside a quoted cell, in the cell last read.
    bool TakeBareLineFeed() { return std::exchange(bareLineFeed_, false); }

    // The next cell's text, unquoted: a view into the text, or into `buffer` for a quoted cell.
    CellEnd Next(std::string_view& cell, std::string& buffer, bool& unclosed) {
        unclosed = false;
        if (rest_.empty() || rest_.front() != '"') return Unquoted(cell);
        buffer.clear();
        size_t at = 1;
        for (;;) {
            size_t quote = rest_.find('"', at);
            if (quote == std::string_view::npos) {
                buffer.append(rest_.substr(at));
                rest_ = {};
                unclosed = true;
                cell = buffer;
                return CellEnd::Text;
            }
            buffer.append(rest_.substr(at, quote - at));
            if (quote + 1 < rest_.size() && rest_[quote + 1] == '"') {
                buffer += '"';
                at = quote + 2;
                continue;
            }
            rest_.remove_prefix(quote + 1);
            break;
        }
        // Text between the closing quote and the cell's end is kept with it, as lenient readers do.
        std::string_view tail;
        CellEnd end = Unquoted(tail);
        buffer.append(tail);
        cell = buffer;
        return end;
    }

  private:
    CellEnd Unquoted(std::string_view& cell) {
        const char* begin = rest_.data();
        const char* end = begin + rest_.size();
        for (const char* p = begin; p != end; ++p) {
            if (*p == ',') return Cut(cell, p - begin, 1, CellEnd::Comma);
            if (*p == '\r' && p + 1 != end && p[1] == '\n') return Cut(cell, p - begin, 2, CellEnd::Record);
            // A CR LF pair is cut above, so an LF met here follows no CR.
            if (*p == '\n') bareLineFeed_ = true;
        }
        cell = rest_;
        rest_ = {};
        return CellEnd::Text;
    }
    CellEnd Cut(std::string_view& cell, size_t length, size_t separator, CellEnd end) {
        cell = rest_.substr(0, length);
        rest_.remove_prefix(length + separator);
        return end;
    }

    std::string_view rest_;
    bool bareLineFeed_ = false;
};

// Appends a cell's text as the inside of a JSON string. By the sheet rules every line break (CR
// LF, CR or LF) becomes the marker and backspaces vanish; by the local rules they are escaped.
void AppendEscaped(std::string& out, std::string_view text, CSVRules rules) {
    const bool sheet = rules == CSVRules::Sheet;
    const char* p = text.data();
    const char* end = p + text.size();
    const char* run = p;
    for (; p != end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(run, p);
        run = p + 1;
        if (sheet && (c == '\r' || c == '\n')) {
            if (c == '\r' && p + 1 != end && p[1] == '\n') run = ++p + 1;
            out.append(kLineBreakMarker);
            continue;
        }
        if (sheet && c == '\b') continue;
        gh::AppendJsonEscape(out, c);
    }
    out.append(run, end);
}

std::string Where(size_t line, size_t column) {
    return "CSV line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A cell that is not UTF-8 text is refused: such a file was almost always saved in another
// encoding (Shift_JIS from a spreadsheet program), and replacing the bytes would import every
// Japanese cell of it as garbage while the import looked done. Cells past the header's are not
// read and not checked. (The header cells are checked first, so `header` is text.)
void RequireUtf8(std::string_view cell, size_t line, size_t column, std::string_view header) {
    const size_t at = gh::text::InvalidUtf8At(cell);
    if (at == std::string_view::npos) return;
    static constexpr char kHex[] = "0123456789ABCDEF";
    const unsigned char byte = static_cast<unsigned char>(cell[at]);
    std::string where = Where(line, column);
    if (line > 1) where += " (" + Quoted(header) + ")";
    throw gh::ContentError(where + ": the cell is not UTF-8 text (byte 0x" + kHex[byte >> 4] +
                           kHex[byte & 0xF] + " at byte " + std::to_string(at + 1) +
                           " of the cell); save the sheet as UTF-8 text");
}

class Warnings {
  public:
    explicit Warnings(std::vector<std::string>* out) : out_(out) {}
    bool on() const { return out_ != nullptr; }
    void Add(std::string line) {
        if (out_) out_->push_back(std::move(line));
    }

  private:
    std::vector<std::string>* out_;
};

void WarnUnclosed(Warnings& warnings, size_t line, size_t column) {
    warnings.Add(Where(line, column) +
                 ": a quoted cell is never closed, so it holds all the text after its opening quote");
}

void WarnCellCount(Warnings& warnings, size_t line, size_t cells, size_t headerCells, bool empty) {
    if (empty) {
        warnings.Add("CSV line " + std::to_string(line) +
                     ": the line is empty; it is read as a row of empty cells");
        return;
    }
    std::string text = "CSV line " + std::to_string(line) + ": " + std::to_string(cells) +
                       (cells == 1 ? " cell" : " cells") + " where the header has " +
                       std::to_string(headerCells) + "; ";
    if (cells > headerCells)
        text += "the cells from column " + std::to_string(headerCells + 1) + " on are not read";
    else
        text += cells + 1 == headerCells ? "column " + std::to_string(headerCells) + " reads as empty"
                                         : "columns " + std::to_string(cells + 1) + " to " +
                                               std::to_string(headerCells) + " read as empty";
    warnings.Add(std::move(text));
}

// Where the first LF alone lies, and whether a record has ended in CR LF: both together are a
// text of two kinds of line end, refused as soon as both are seen.
class LineEnds {
  public:
    void Saw(CellEnd end, bool bareLineFeed, size_t line, size_t column) {
        if (bareLineFeed && lfLine_ == 0) lfLine_ = line, lfColumn_ = column;
        crLf_ = crLf_ || end == CellEnd::Record;
        if (lfLine_ != 0 && crLf_)
            throw gh::ContentError(
                Where(lfLine_, lfColumn_) +
                ": a line ends in LF alone while the others end in CR LF, so the lines after it would run "
                "into this cell; save the file with CR LF line ends throughout");
    }

  private:
    size_t lfLine_ = 0, lfColumn_ = 0;
    bool crLf_ = false;
};

}  // namespace

CSVToJsonRows::Limits& CSVToJsonRows::CurrentLimits() { return limits; }

std::vector<std::string> CSVToJsonRows::Convert(std::string_view csv, CSVRules rules,
                                                std::vector<std::string>* warningsOut) {
    Warnings warnings(warningsOut);
    if (csv.starts_with(kByteOrderMark)) {
        csv.remove_prefix(kByteOrderMark.size());
        warnings.Add("CSV line 1: the UTF-8 byte-order mark before the header is skipped");
    }
    CellReader reader(csv);
    LineEnds lineEnds;
    std::string buffer;
    std::string_view cell;
    bool unclosed = false;
    const Limits bounds = limits;

    // `{"key":"`, then `","key":"` for every further header cell: each row interleaves these with its
    // cells and closes with `"}`.
    std::vector<std::string> prefixes;
    std::vector<std::string> headerCells;
    std::unordered_map<std::string, size_t> firstColumn;  // of each header cell, from 1
    CellEnd end;
    do {
        const size_t column = prefixes.size() + 1;
        if (column > bounds.maxColumns)
            throw gh::ContentError(Where(1, column) + ": the header has more than " +
                                   std::to_string(bounds.maxColumns) + " cells, more than a table may have");
        end = reader.Next(cell, buffer, unclosed);
        lineEnds.Saw(end, reader.TakeBareLineFeed(), 1, column);
        if (unclosed) WarnUnclosed(warnings, 1, column);
        RequireUtf8(cell, 1, column, {});
        std::string prefix = prefixes.empty() ? "{\"" : "\",\"";
        AppendEscaped(prefix, cell, rules);
        prefix += "\":\"";
        headerCells.emplace_back(cell);
        if (warnings.on()) {
            auto [first, added] = firstColumn.try_emplace(headerCells.back(), column);
            if (!added)
                warnings.Add(Where(1, column) + ": the header cell " + Quoted(cell) + " repeats column " +
                             std::to_string(first->second) + "; only one of the two columns is read");
        }
        prefixes.push_back(std::move(prefix));
    } while (end == CellEnd::Comma);
    size_t prefixBytes = 2;
    for (const auto& p : prefixes) prefixBytes += p.size();

    std::vector<std::string> rows;
    size_t rowTextBytes = 0;
    for (size_t line = 2; end == CellEnd::Record; ++line) {
        std::string row;
        row.reserve(prefixBytes + 64);
        size_t cells = 0;
        bool empty = true;
        do {
            end = reader.Next(cell, buffer, unclosed);
            lineEnds.Saw(end, reader.TakeBareLineFeed(), line, cells + 1);
            if (unclosed) WarnUnclosed(warnings, line, cells + 1);
            empty = empty && cell.empty() && !unclosed;
            if (cells < prefixes.size()) {
                RequireUtf8(cell, line, cells + 1, headerCells[cells]);
                row += prefixes[cells];
                AppendEscaped(row, cell, rules);
            }
            ++cells;
        } while (end == CellEnd::Comma);
        empty = empty && cells == 1;
        for (size_t j = cells; j < prefixes.size(); ++j) row += prefixes[j];
        row += "\"}";
        rowTextBytes += row.size();
        if (rowTextBytes > bounds.maxRowTextBytes)
            throw gh::ContentError("CSV line " + std::to_string(line) + ": the rows' JSON texts pass " +
                                   std::to_string(bounds.maxRowTextBytes) + " bytes (each row repeats the " +
                                   std::to_string(prefixes.size()) +
                                   " header cells), more than a table may hold");
        if (cells != prefixes.size()) WarnCellCount(warnings, line, cells, prefixes.size(), empty);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Orvo::DataUtil
