#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/import/CSVParser.h"
#include "data/import/CSVToJsonRows.h"
#include "data/import/JsonFromGoogleSpreadSheet.h"
#include "data/import/JsonRows.h"
#include "engine/core/ContentError.h"

using Orvo::DataUtil::JsonFromGoogleSpreadSheet;
using Orvo::UISystem::CSVParser;
using Rows = std::vector<std::string>;

namespace {

// One table with the rows expected under each rule set. The sheet rules turn CR, LF or CR LF
// inside a cell into one marker, the bytes C2 A5 and "n", and remove backspaces, in header cells
// too; the local rules keep these characters as JSON escapes. An empty list means the text has no
// row after its header, as when LF alone separates the lines and the whole text is read as the
// header.
struct Case {
    const char* name;
    std::string csv;
    Rows sheet;  // by the sheet rules
    Rows local;  // by the local rules
};

// Each text as the service exports it (quoted cells, doubled quotes) or as a local table holds it.
const std::vector<Case> kCases = {
    {"plain row",
     "id,itemName\r\n3,鍵",
     {R"({"id":"3","itemName":"鍵"})"},
     {R"({"id":"3","itemName":"鍵"})"}},
    {"rows keep line order",
     "id\r\n1\r\n2\r\n3",
     {R"({"id":"1"})", R"({"id":"2"})", R"({"id":"3"})"},
     {R"({"id":"1"})", R"({"id":"2"})", R"({"id":"3"})"}},
    {"header only", "id,itemName", {}, {}},
    {"empty text", "", {}, {}},
    {"LF alone is no line break", "id,itemName\n3,鍵", {}, {}},
    {"quoted comma stays in its cell",
     "id,text,note\r\n1,\"a,b\",x",
     {R"({"id":"1","text":"a,b","note":"x"})"},
     {R"({"id":"1","text":"a,b","note":"x"})"}},
    {"doubled quote is one quote",
     "id,text\r\n1,\"say \"\"hi\"\"\"",
     {R"({"id":"1","text":"say \"hi\""})"},
     {R"({"id":"1","text":"say \"hi\""})"}},
    {"quote inside an unquoted cell is text",
     "id,size\r\n1,5\" tall\"",
     {R"({"id":"1","size":"5\" tall\""})"},
     {R"({"id":"1","size":"5\" tall\""})"}},
    {"text after the closing quote stays with the cell",
     "id,text\r\n1,\"ab\"cd,x",
     {R"({"id":"1","text":"abcd"})"},
     {R"({"id":"1","text":"abcd"})"}},
    {"LF inside a quoted cell",
     "id,text\r\n1,\"one\ntwo\"",
     {"{\"id\":\"1\",\"text\":\"one\xC2\xA5ntwo\"}"},
     {R"({"id":"1","text":"one\ntwo"})"}},
    {"CR LF inside a quoted cell is one line break, not the row's end",
     "id,text\r\n1,\"one\r\ntwo\"\r\n2,x",
     {"{\"id\":\"1\",\"text\":\"one\xC2\xA5ntwo\"}", R"({"id":"2","text":"x"})"},
     {R"({"id":"1","text":"one\r\ntwo"})", R"({"id":"2","text":"x"})"}},
    {"CR alone becomes the marker",
     "id,text\r\n1,one\rtwo",
     {"{\"id\":\"1\",\"text\":\"one\xC2\xA5ntwo\"}"},
     {R"({"id":"1","text":"one\rtwo"})"}},
    {"backslash is text",
     "id,path,text\r\n1,C:\\temp,a\\nb",
     {R"({"id":"1","path":"C:\\temp","text":"a\\nb"})"},
     {R"({"id":"1","path":"C:\\temp","text":"a\\nb"})"}},
    {"control characters are escaped",
     "id,text\r\n1,a\tb\x01",
     {R"({"id":"1","text":"a\tb\u0001"})"},
     {R"({"id":"1","text":"a\tb\u0001"})"}},
    {"backspace removed by the sheet rules only",
     "i\bd,text\r\n1,a\bb",
     {R"({"id":"1","text":"ab"})"},
     {R"({"i\bd":"1","text":"a\bb"})"}},
    {"header cells are read and cleaned like values",
     "\"id\",\"a,b\",\"te\nxt\"\r\n1,2,3",
     {"{\"id\":\"1\",\"a,b\":\"2\",\"te\xC2\xA5nxt\":\"3\"}"},
     {R"({"id":"1","a,b":"2","te\nxt":"3"})"}},
    {"byte-order mark before the header is skipped",
     "\xEF\xBB\xBFid,text\r\n1,a",
     {R"({"id":"1","text":"a"})"},
     {R"({"id":"1","text":"a"})"}},
    {"unclosed quote runs to the end of the text",
     "id,text\r\n1,\"open\r\n2,x",
     {"{\"id\":\"1\",\"text\":\"open\xC2\xA5n2,x\"}"},
     {R"({"id":"1","text":"open\r\n2,x"})"}},
    {"cells beyond the header are dropped",
     "id,text\r\n1,a,b,c",
     {R"({"id":"1","text":"a"})"},
     {R"({"id":"1","text":"a"})"}},
    {"missing cells read as empty",
     "id,text,note\r\n1",
     {R"({"id":"1","text":"","note":""})"},
     {R"({"id":"1","text":"","note":""})"}},
    {"empty lines are rows of empty cells",
     "id,text\r\n\r\n1,a\r\n",
     {R"({"id":"","text":""})", R"({"id":"1","text":"a"})", R"({"id":"","text":""})"},
     {R"({"id":"","text":""})", R"({"id":"1","text":"a"})", R"({"id":"","text":""})"}},
    {"empty cells between commas",
     "a,b,c\r\n,,",
     {R"({"a":"","b":"","c":""})"},
     {R"({"a":"","b":"","c":""})"}},
    {"written marker passes through",
     "id,text\r\n1,上\xC2\xA5n下",
     {"{\"id\":\"1\",\"text\":\"上\xC2\xA5n下\"}"},
     {"{\"id\":\"1\",\"text\":\"上\xC2\xA5n下\"}"}},
};

}  // namespace

// The two entry points are compared with exact texts, so key order and escaping count as well as
// the values. In the case "text after the closing quote", for example, "ab" and cd join into abcd,
// and x is dropped because the header has only two cells.
TEST(CSVRules, SheetAndLocalConversion) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(c.csv), c.sheet);
        EXPECT_EQ(CSVParser::GetJsonArrayFromCSV(c.csv), c.local);
        // Whatever the cells hold, every row is a JSON object of texts.
        for (const auto& rows : {c.sheet, c.local})
            for (const auto& row : rows) {
                // With exceptions turned off, a text that is not JSON gives a discarded value,
                // which is not an object; the assertion then reports the row instead of a parse
                // error ending the test.
                auto parsed = nlohmann::json::parse(row, nullptr, false);
                ASSERT_TRUE(parsed.is_object()) << row;
                for (auto& [key, value] : parsed.items()) EXPECT_TRUE(value.is_string()) << row;
            }
    }
}

// What a table may lose gets one warning naming the line (a sheet row: a line break inside a
// quoted cell starts none) and the column; a sound table gets none.
TEST(CSVRules, WarningsNameLineAndColumnOfWhatTheTableMayLose) {
    struct WarningCase {
        const char* name;
        std::string csv;
        std::vector<std::string> warnings;
    };
    const std::vector<WarningCase> cases = {
        {"sound table", "id,text\r\n1,\"a,\r\nb\"\r\n2,\"say \"\"x\"\"\"", {}},
        {"more cells",
         "id,text\r\n1,\"a\r\nb\"\r\n2,x,y",
         {"CSV line 3: 3 cells where the header has 2; the cells from column 3 on are not read"}},
        {"fewer cells",
         "id,text,note\r\n1,a\r\n2",
         {"CSV line 2: 2 cells where the header has 3; column 3 reads as empty",
          "CSV line 3: 1 cell where the header has 3; columns 2 to 3 read as empty"}},
        {"empty line",
         "id,text\r\n\r\n1,a",
         {"CSV line 2: the line is empty; it is read as a row of empty cells"}},
        {"repeated header cell",
         "id,name,id\r\n1,a,2",
         {"CSV line 1, column 3: the header cell \"id\" repeats column 1; only one of the two columns is "
          "read"}},
        {"unclosed quote",
         "id,text\r\n1,a\r\n2,\"open\r\n3,b",
         {"CSV line 3, column 2: a quoted cell is never closed, so it holds all the text after its opening "
          "quote"}},
        {"byte-order mark",
         "\xEF\xBB\xBFid\r\n1",
         {"CSV line 1: the UTF-8 byte-order mark before the header is skipped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto rules : {Orvo::DataUtil::CSVRules::Sheet, Orvo::DataUtil::CSVRules::Local}) {
            // A fresh list for each rule set keeps the first conversion's warnings out of the
            // second comparison.
            std::vector<std::string> warnings;
            Orvo::DataUtil::CSVToJsonRows::Convert(c.csv, rules, &warnings);
            EXPECT_EQ(warnings, c.warnings);
        }
    }
}

// A file saved in another encoding (here Shift_JIS "鍵" is 0x8C 0xAE) is refused at its first
// cell that is not UTF-8, by both rules, naming where; text that is UTF-8 throughout passes.
TEST(CSVRules, ACellThatIsNotUtf8IsRefusedNamingLineAndColumn) {
    // The message need only be part of the error's text, so some cases give just its beginning.
    // Bytes are counted from 1 within the cell's content, without the opening quote: in "quoted
    // cell", o, k, CR and LF come first, so 0xFF is byte 5.
    struct Bad {
        const char* name;
        std::string csv;
        std::string message;  // empty: converts
    };
    // The overlong and surrogate cases have the shape of multi-byte characters but are not valid
    // UTF-8, so checking lead and continuation bytes alone would let them through. The replacement
    // character is valid text and must not be mistaken for a decoding failure. A bad byte in a
    // cell past the header does no harm, since that cell is never read.
    const std::vector<Bad> cases = {
        {"Shift_JIS cell", "id,itemName\r\n1,a\r\n2,\x8C\xAE",
         "CSV line 3, column 2 (\"itemName\"): the cell is not UTF-8 text (byte 0x8C at byte 1 of the cell)"},
        {"header cell", "id,\x96\xBC\r\n1,a", "CSV line 1, column 2: the cell is not UTF-8 text (byte 0x96"},
        {"quoted cell", "id,text\r\n1,\"ok\r\n\xFF\"",
         "CSV line 2, column 2 (\"text\"): the cell is not UTF-8 text (byte 0xFF at byte 5"},
        {"cut short at the end", "id,text\r\n1,鍵\xE9\x8D",
         "CSV line 2, column 2 (\"text\"): the cell is not UTF-8 text (byte 0xE9 at byte 4"},
        {"overlong slash", "id\r\n\xC0\xAF", "CSV line 2, column 1 (\"id\")"},
        {"surrogate", "id\r\n\xED\xA0\x80", "CSV line 2, column 1 (\"id\")"},
        {"replacement character itself", "id\r\n\xEF\xBF\xBD", ""},
        {"four-byte character", "id\r\n\xF0\x9F\x94\x91", ""},
        {"cell past the header, not read", "id\r\n1,\xFF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto rules : {Orvo::DataUtil::CSVRules::Sheet, Orvo::DataUtil::CSVRules::Local}) {
            try {
                for (const auto& row : Orvo::DataUtil::CSVToJsonRows::Convert(c.csv, rules))
                    EXPECT_TRUE(nlohmann::json::parse(row).is_object()) << row;
                // Reached only when nothing was thrown, so a case that expects a refusal fails
                // here.
                EXPECT_EQ(c.message, "") << "accepted";
            } catch (const gh::ContentError& e) {
                // This check is needed beside the next one: an empty message is found in any text,
                // so a refusal of a table that should convert would otherwise pass unnoticed.
                EXPECT_NE(c.message, "") << e.what();
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
}

// Rows ending in LF alone among rows ending in CR LF (lines appended by another editor) would run
// into one cell of the row before them, and the rows after it would vanish: such a text is refused
// by both rules, naming the first LF alone. An LF inside a quoted cell belongs to the cell.
TEST(CSVRules, MixedLineEndsAreRefusedNamingTheFirstLineEndingInLFAlone) {
    // Only a mixture is refused. A text without a single CR LF is read as one header line, so the
    // last case converts without an error and yields no rows.
    struct Mixed {
        const char* name;
        std::string csv;
        std::string message;  // empty: converts
    };
    const std::vector<Mixed> cases = {
        {"rows appended with LF", "id,text\r\n1,a\r\n2,b\n3,c\n4,d",
         "CSV line 3, column 2: a line ends in LF alone"},
        {"the header ends in LF", "id,text\n1,a\r\n2,b", "CSV line 1, column 2: a line ends in LF alone"},
        {"an LF after a closing quote", "id,text\r\n1,\"a\"\n2,b\r\n3,c", "CSV line 2, column 2:"},
        {"an empty line in LF", "id,text\r\n1,a\r\n\n2,b", "CSV line 3, column 1:"},
        {"LF inside quoted cells only", "id,text\r\n1,\"a\nb\"\r\n2,\"\n\"", ""},
        {"no CR LF at all: a header only", "id,text\n1,a\n2,b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto rules : {Orvo::DataUtil::CSVRules::Sheet, Orvo::DataUtil::CSVRules::Local}) {
            try {
                Orvo::DataUtil::CSVToJsonRows::Convert(c.csv, rules);
                EXPECT_EQ(c.message, "") << "accepted";
            } catch (const gh::ContentError& e) {
                EXPECT_NE(c.message, "") << e.what();
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
}

// A header of more cells than a table may have is refused at the first cell past the limit, and so
// is a table whose rows, each repeating every header cell, would grow past the limit of their texts
// (a short text of many empty lines under a wide header).
TEST(CSVRules, TablesPastTheirLimitsAreRefusedNamingTheLine) {
    using Orvo::DataUtil::CSVToJsonRows;
    // The limits are shared static state, changed below through the reference that CurrentLimits
    // returns. Restoring them in a destructor puts them back however the test ends, so a lowered
    // limit cannot make later tests fail.
    struct Restore {
        CSVToJsonRows::Limits saved = CSVToJsonRows::CurrentLimits();
        ~Restore() { CSVToJsonRows::CurrentLimits() = saved; }
    } restore;
    // Builds c0,c1,... with the given number of distinct names, so no header cell repeats another.
    // The count must be at least 1, since c0 is written in any case.
    auto header = [](size_t cells) {
        std::string text = "c0";
        for (size_t i = 1; i < cells; ++i) text += ",c" + std::to_string(i);
        return text;
    };
    // The boundary is tested from both sides: a header of exactly this many cells converts, with
    // the row's missing cells read as empty, and one cell more is refused at that cell's column.
    const size_t most = CSVToJsonRows::Limits::kDefaultMaxColumns;
    EXPECT_EQ(CSVToJsonRows::Convert(header(most) + "\r\n1", Orvo::DataUtil::CSVRules::Sheet).size(), 1u);
    try {
        CSVToJsonRows::Convert(header(most + 1) + "\r\n1", Orvo::DataUtil::CSVRules::Sheet);
        ADD_FAILURE() << "a header past the limit was read";
    } catch (const gh::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("CSV line 1, column " + std::to_string(most + 1) +
                                             ": the header has more than " + std::to_string(most) + " cells"),
                  std::string::npos)
            << e.what();
    }

    CSVToJsonRows::CurrentLimits().maxRowTextBytes = 1000;
    std::string emptyLines;
    // Each CR LF after the header opens one empty row, including the last. The first 10 characters
    // are thus five rows, 5 × 171 = 855 bytes, which fit; a sixth row brings the total to 1026.
    for (int i = 0; i < 20; ++i) emptyLines += "\r\n";
    // Each empty row under these 20 header cells is a text of 171 bytes: the sixth (line 7) passes 1000.
    EXPECT_EQ(
        CSVToJsonRows::Convert(header(20) + emptyLines.substr(0, 10), Orvo::DataUtil::CSVRules::Local).size(),
        5u);
    try {
        CSVToJsonRows::Convert(header(20) + emptyLines, Orvo::DataUtil::CSVRules::Local);
        ADD_FAILURE() << "rows past the limit were read";
    } catch (const gh::ContentError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("CSV line 7: the rows' JSON texts pass 1000 bytes"))
            << e.what();
    }
}

// The expected text is built alongside the table, with keys c0 to c199 and 50 equal letters in
// each cell, so a cell shifted by one column shows up as a wrong letter.
TEST(CSVRules, LongRowOfManyColumns) {
    std::string header, row, expected = "{";
    for (int i = 0; i < 200; ++i) {
        header += (i ? "," : "") + ("c" + std::to_string(i));
        row += (i ? "," : "") + std::string(50, static_cast<char>('a' + i % 26));
        expected += (i ? ",\"c" : "\"c") + std::to_string(i) + "\":\"" + std::string(50, 'a' + i % 26) + "\"";
    }
    expected += "}";
    // The added cell is the 201st under 200 header cells; it must vanish without disturbing the
    // row.
    auto rows = JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(header + "\r\n" + row + ",extra");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], expected);
}

namespace {
// The record that the typed tests read into; Fields ties header names to members. Starting id at
// -1 lets a test tell a cell read as 0 from a member that was never set.
struct ItemRow {
    int id = -1;
    std::string itemName;
    std::string 説明;
    static void Fields(gh::FieldSet<ItemRow>& f) {
        f("id", &ItemRow::id);
        f("itemName", &ItemRow::itemName);
        f("説明", &ItemRow::説明);
    }
};
}  // namespace

TEST(CSVRules, RowsReadIntoRecords) {
    // The unknown column has no member and is ignored. The second row is two cells short, so 説明
    // reads as empty, and 007 is read as decimal 7.
    auto rows = CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>(
        "id,itemName,説明,unknown\r\n3,鍵,a\\nb,x\r\n007,箱");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 3);
    EXPECT_EQ(rows[0].itemName, "鍵");
    EXPECT_EQ(rows[0].説明, "a\\nb");  // a typed backslash stays a backslash
    EXPECT_EQ(rows[1].id, 7);
    EXPECT_EQ(rows[1].itemName, "箱");
    EXPECT_EQ(rows[1].説明, "");
}

// Rows are read in one pass however wide they are; what that reads is what the general JSON reader
// reads, repeated keys, values of other types and texts that are no flat object included.
TEST(CSVRules, RowTextsReadAsTheJsonReaderReadsThem) {
    // Comparing the dumps checks types as well as values: 18446744073709551615 is the largest
    // unsigned 64-bit number and would change if read as signed or as floating point.
    const std::vector<std::string> texts = {
        R"({"id":"1","text":"a"})",
        R"({"id":"1","text":"a","id":"2"})",
        R"({"n":-1,"u":18446744073709551615,"f":1.5,"t":true,"z":null,"s":"\u00e9\n"})",
        R"({"a":{"b":"1"},"c":[1,2],"a":"x"})",
        R"({})",
        R"([{"id":"1"}])",
        R"("id")",
    };
    for (const auto& text : texts)
        EXPECT_EQ(Orvo::DataUtil::JsonRows::Parse(text, 0).dump(), gh::Json::parse(text).dump()) << text;
    for (std::string bad : {R"({"id":"1")", R"({"id":"1"} x)", R"({"id":})", ""}) {
        try {
            Orvo::DataUtil::JsonRows::Parse(bad, 3);
            ADD_FAILURE() << "read: " << bad;
        } catch (const gh::ContentError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("CSV line 5: not valid JSON")) << e.what();
        }
    }
}

// The final CR LF opens a second row made of empty cells, so two records come back, and both ids
// are 0 rather than the member's initial -1.
TEST(CSVRules, EmptyIntegerCellReadsZero) {
    auto rows = CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>("id,itemName\r\n,箱\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 0);
    EXPECT_EQ(rows[0].itemName, "箱");
    EXPECT_EQ(rows[1].id, 0);
}

TEST(CSVRules, UnreadableRowNamesItsLine) {
    struct Bad {
        std::string csv;
        std::string message;
    };
    // A number must fill its whole cell, so 2x is not read as 2. The last value does not fit in 64
    // bits either, and so gets the message for something that is no whole number instead of the
    // range message.
    const std::vector<Bad> cases = {
        {"id,itemName\r\n1,a\r\n2x,b", "CSV line 3: id: expected a whole number"},
        // Read into an int it would wrap round to 2.
        {"id,itemName\r\n1,a\r\n4294967298,b",
         "CSV line 3: id: 4294967298 is outside the 32-bit integer range (-2147483648 to 2147483647)"},
        {"id\r\n-2147483649", "CSV line 2: id: -2147483649 is outside the 32-bit integer range"},
        {"id\r\n99999999999999999999", "CSV line 2: id: expected a whole number"},
    };
    for (const auto& c : cases) {
        try {
            CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>(c.csv);
            ADD_FAILURE() << "accepted: " << c.csv;
        } catch (const gh::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Both ends of the 32-bit range are themselves accepted; the case -2147483649 above lies just
    // one below the lower end.
    auto edge = CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>("id\r\n2147483647\r\n-2147483648");
    ASSERT_EQ(edge.size(), 2u);
    EXPECT_EQ(edge[0].id, 2147483647);
    EXPECT_EQ(edge[1].id, -2147483648LL);
}
