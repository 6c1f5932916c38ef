/*
 * Parses row texts and catches what plain parsing hides: numbers changed by a field's type, header
 * cells that no field takes, ids used twice. Parse tries a one-pass builder first and gives the
 * same text to the general parser when that stops. A second handler lists the keys of the first
 * row, from which the column warnings and the column lookup both count. Nothing is kept between
 * calls.
 */
#include "data/import/JsonRows.h"

#include <charconv>
#include <climits>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"

namespace Orvo::DataUtil {
namespace {

// The keys of a JSON object text in the order written, repeats included (a parsed object keeps
// one of each, so it cannot tell the columns apart).
class TopLevelKeys : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::vector<std::string> keys;

    bool key(string_t& k) override {
        // Depth 1 is the row object itself; keys of anything nested in it lie deeper and are no
        // columns.
        if (depth_ == 1) keys.push_back(k);
        return true;
    }
    bool start_object(std::size_t) override { return ++depth_, true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    int depth_ = 0;
};

// Dumping escapes quotes and control characters, so the cell stays on one line of the warning.
// dump throws on text that is not UTF-8, but the keys given here have already passed the parser,
// which checks that.
std::string Quoted(std::string_view text) { return nlohmann::json(text).dump(); }

// A row that is one object of plain values (what the CSV conversion writes), built in one pass:
// the general parser looks for each key among all those before it, which a row of many columns
// pays for with the square of its width. Anything nested stops it, and the general parser reads
// the text instead. A repeated key keeps its first place and takes the last value, as there.
class FlatRow : public nlohmann::json_sax<gh::Json> {
  public:
    gh::Json row = gh::Json::object();

    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) override { return ++depth_ == 1; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool null() override { return Place(nullptr); }
    bool boolean(bool v) override { return Place(v); }
    bool number_integer(number_integer_t v) override { return Place(v); }
    bool number_unsigned(number_unsigned_t v) override { return Place(v); }
    bool number_float(number_float_t v, const string_t&) override { return Place(v); }
    bool string(string_t& v) override { return Place(std::move(v)); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    using Members = std::vector<std::pair<const std::string, gh::Json>>;

    bool Place(gh::Json value) {
        // A bare value such as 5 arrives at depth 0 without a key; refusing it leaves the text to
        // the general parser.
        if (depth_ != 1) return false;
        // The ordered object is a vector of members: appending to it skips the search for the key.
        auto& members = static_cast<Members&>(row.get_ref<gh::Json::object_t&>());
        // The size before appending is the new member's index. The map copies key_, so it can
        // still be moved into the member below. For {"a":"1","b":"2","a":"3"} the second "a" finds
        // index 0 and replaces the value there, giving {"a":"3","b":"2"}.
        auto [at, added] = place_.try_emplace(key_, members.size());
        if (added)
            members.emplace_back(std::move(key_), std::move(value));
        else
            members[at->second].second = std::move(value);
        return true;
    }

    int depth_ = 0;
    std::string key_;
    std::unordered_map<std::string, size_t> place_;
};

}  // namespace

gh::Json JsonRows::Parse(const std::string& text, size_t index) {
    // A pass that stopped midway leaves a partial row, which is dropped; the general parser starts
    // again from the whole text and supplies the error message if there is one.
    if (FlatRow flat; gh::Json::sax_parse(text, &flat)) return std::move(flat.row);
    try {
        return gh::ParseJson(text);
    } catch (const std::exception& e) {
        throw gh::ContentError(LineName(index) + ": not valid JSON: " + e.what());
    }
}

// Compares each cell's text with the record written back as JSON, so a changed number shows as a
// difference: 3000000000 in a 32-bit int field comes back as -1294967296 and the row is refused.
// Keys that the record does not write back are passed over.
void JsonRows::RequireIntegersKept(const gh::Json& row, const gh::Json& read, size_t index) {
    if (!row.is_object() || !read.is_object()) return;
    for (const auto& [key, cell] : row.items()) {
        if (!cell.is_string()) continue;
        auto field = read.find(key);
        if (field == read.end() || !field->is_number_integer()) continue;
        const std::string& text = cell.get_ref<const std::string&>();
        long long written = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), written);
        // from_chars takes no leading space or plus sign, so "12a", " 7" and an empty cell all
        // leave the comparison here.
        if (ec != std::errc() || end != text.data() + text.size()) continue;  // the reader judged it
        // The sign is tested before the cast: -1 cast to unsigned long long is
        // 18446744073709551615, which would match a 64-bit unsigned field that had wrapped to the
        // same value.
        const bool kept =
            field->is_number_unsigned()
                ? written >= 0 && static_cast<unsigned long long>(written) == field->get<unsigned long long>()
                : written == field->get<long long>();
        if (kept) continue;
        const long long held = field->is_number_unsigned() ? 0 : field->get<long long>();
        const bool int32 = !field->is_number_unsigned() && held >= INT_MIN && held <= INT_MAX;
        throw gh::ContentError(LineName(index) + ": " + key + ": " + text +
                               (int32 ? " is outside the 32-bit integer range (-2147483648 to 2147483647)"
                                      : " is outside the range of the field"));
    }
}

void JsonRows::WarnUnreadColumns(const std::vector<std::string>& rows, std::string_view recordName,
                                 const std::set<std::string, std::less<>>& fields,
                                 const std::set<std::string, std::less<>>& notImported,
                                 std::vector<std::string>& warnings) {
    // The conversion writes all header cells into each row, short rows included, so the first row
    // alone gives the columns in order.
    if (rows.empty()) return;
    TopLevelKeys header;
    if (!nlohmann::json::sax_parse(rows.front(), &header)) return;  // the row's reading reports it
    for (size_t column = 0; column < header.keys.size(); ++column) {
        const std::string& cell = header.keys[column];
        std::string where =
            "CSV line 1, column " + std::to_string(column + 1) + ": the header cell " + Quoted(cell);
        // A field in notImported can also be in fields, so without this test its column would pass
        // without a warning.
        if (notImported.contains(cell))
            warnings.push_back(where + " is a field of " + std::string(recordName) +
                               " that the import never fills; the column is not read");
        else if (!fields.contains(cell))
            warnings.push_back(where + " names no field of " + std::string(recordName) +
                               "; the column is not read");
    }
}

size_t JsonRows::ColumnOf(const std::vector<std::string>& rows, std::string_view headerCell) {
    TopLevelKeys header;
    if (rows.empty() || !nlohmann::json::sax_parse(rows.front(), &header)) return 0;
    // A repeated header cell gives its first column: with the header id, name, id the answer for
    // id is 1.
    for (size_t column = 0; column < header.keys.size(); ++column)
        if (header.keys[column] == headerCell) return column + 1;
    return 0;
}

void JsonRows::RequireUniqueIds(const std::vector<long long>& idsInRowOrder) {
    std::map<long long, size_t> first;
    for (size_t i = 0; i < idsInRowOrder.size(); ++i) {
        auto [at, added] = first.emplace(idsInRowOrder[i], i);
        if (!added)
            throw gh::ContentError(LineName(i) + ": the id " + std::to_string(idsInRowOrder[i]) +
                                   " is already used on " + LineName(at->second) +
                                   "; every row needs its own id");
    }
}

}  // namespace Orvo::DataUtil
