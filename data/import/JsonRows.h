#pragma once
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/JsonRecord.h"

namespace Orvo::DataUtil {

// Reads JSON row texts into records, in row order, with the checks a table needs beyond the plain
// record reader. Rows are named by their CSV line: the header is line 1, so row i is line i + 2.
class JsonRows {
  public:
    // A row that is not valid JSON, not readable as the record, or holding a whole number that an
    // integer field cannot hold throws a ContentError naming its line.
    template <gh::HasFields T>
    static std::vector<T> Read(const std::vector<std::string>& rows) {
        std::vector<T> records;
        records.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            T record{};
            ReadRow(Parse(rows[i], i), record, i);
            records.push_back(std::move(record));
        }
        return records;
    }

    static std::string LineName(size_t index) { return "CSV line " + std::to_string(index + 2); }

    // The row text at `index` as JSON; a text that is not JSON throws a ContentError naming the line.
    static gh::Json Parse(const std::string& text, size_t index);

    // The plain reader would wrap a number too large for its field round (4294967298 into an int
    // reads 2); here it rejects the row instead.
    template <gh::HasFields T>
    static void ReadRow(const gh::Json& row, T& record, size_t index) {
        gh::JsonRecord::FromJsonValue(row, record, LineName(index));
        RequireIntegersKept(row, gh::JsonRecord::ToJsonValue(record), index);
    }

    // Adds a warning for every header cell (the keys of the first row, in column order) that names
    // no field of T, or one in `notImported` (a field set by hand or built by the import): such a
    // column is read into nothing, which a misspelt header would otherwise do without a word.
    template <gh::HasFields T>
    static void WarnUnreadColumns(const std::vector<std::string>& rows, std::string_view recordName,
                                  std::initializer_list<std::string_view> notImported,
                                  std::vector<std::string>& warnings) {
        std::set<std::string, std::less<>> fields;
        const gh::Json blank = gh::JsonRecord::ToJsonValue(T{});
        for (const auto& [key, value] : blank.items()) fields.insert(key);
        std::set<std::string, std::less<>> byHand(notImported.begin(), notImported.end());
        WarnUnreadColumns(rows, recordName, fields, byHand, warnings);
    }

    // The column (from 1) of a header cell, from the keys of the first row; 0 when there is none.
    static size_t ColumnOf(const std::vector<std::string>& rows, std::string_view headerCell);

    // Rejects a table in which two rows carry the same id, naming both lines.
    static void RequireUniqueIds(const std::vector<long long>& idsInRowOrder);

  private:
    static void RequireIntegersKept(const gh::Json& row, const gh::Json& read, size_t index);
    static void WarnUnreadColumns(const std::vector<std::string>& rows, std::string_view recordName,
                                  const std::set<std::string, std::less<>>& fields,
                                  const std::set<std::string, std::less<>>& notImported,
                                  std::vector<std::string>& warnings);
};

}  // namespace Orvo::DataUtil
