#include "data/CSVToJsonRows.h"

#include <cstring>

namespace Orvo::DataUtil {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kLineBreakMarker = "\xC2\xA5n";  // "¥n"

// Splits at every CR LF, keeping empty lines; the cursor walks the text once.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : rest_(text) {}
    bool Next(std::string_view& line) {
        if (done_) return false;
        size_t end = rest_.find(kLineBreak);
        if (end == std::string_view::npos) {
            line = rest_;
            done_ = true;
        } else {
            line = rest_.substr(0, end);
            rest_.remove_prefix(end + kLineBreak.size());
        }
        return true;
    }

  private:
    std::string_view rest_;
    bool done_ = false;
};

// Hands out the comma-separated cells of a line in order; past the last cell it gives empty ones.
class CellCursor {
  public:
    explicit CellCursor(std::string_view line) : rest_(line) {}
    bool AtEnd() const { return done_; }
    std::string_view Next() {
        if (done_) return {};
        const void* comma = std::memchr(rest_.data(), ',', rest_.size());
        if (!comma) {
            done_ = true;
            return rest_;
        }
        size_t end = static_cast<const char*>(comma) - rest_.data();
        std::string_view cell = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return cell;
    }

  private:
    std::string_view rest_;
    bool done_ = false;
};

// The sheet cleaning, applied per cell: commas are never touched by it, so cleaning a cell equals
// cleaning its line. Quote and backspace vanish, CR and LF become the marker.
void AppendSheetCell(std::string& out, std::string_view cell) {
    const char* p = cell.data();
    const char* end = p + cell.size();
    const char* run = p;
    for (; p != end; ++p) {
        char c = *p;
        if (c != '"' && c != '\r' && c != '\n' && c != '\b') continue;
        out.append(run, p);
        if (c == '\r' || c == '\n') out.append(kLineBreakMarker);
        run = p + 1;
    }
    out.append(run, end);
}

void AppendCell(std::string& out, std::string_view cell, CSVRules rules) {
    if (rules == CSVRules::Sheet)
        AppendSheetCell(out, cell);
    else
        out.append(cell);
}

// `{"key":"`, then `","key":"` for every further header cell: each row interleaves these with its
// cells and closes with `"}`.
std::vector<std::string> KeyPrefixes(std::string_view header, CSVRules rules) {
    std::vector<std::string> prefixes;
    CellCursor cells(header);
    do {
        std::string prefix = prefixes.empty() ? "{\"" : "\",\"";
        AppendCell(prefix, cells.Next(), rules);
        prefix += "\":\"";
        prefixes.push_back(std::move(prefix));
    } while (!cells.AtEnd());
    return prefixes;
}

}  // namespace

std::vector<std::string> CSVToJsonRows::Convert(std::string_view csv, CSVRules rules) {
    LineCursor lines(csv);
    std::string_view line;
    lines.Next(line);
    const std::vector<std::string> prefixes = KeyPrefixes(line, rules);
    size_t prefixBytes = 2;
    for (const auto& p : prefixes) prefixBytes += p.size();

    std::vector<std::string> rows;
    while (lines.Next(line)) {
        std::string row;
        row.reserve(prefixBytes + line.size() + 8);
        CellCursor cells(line);
        for (const auto& prefix : prefixes) {
            row += prefix;
            AppendCell(row, cells.Next(), rules);
        }
        row += "\"}";
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Orvo::DataUtil
