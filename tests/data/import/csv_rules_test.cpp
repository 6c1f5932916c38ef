#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CSVParser.h"
#include "data/JsonFromGoogleSpreadSheet.h"
#include "engine/core/ContentError.h"

using Orvo::DataUtil::JsonFromGoogleSpreadSheet;
using Orvo::UISystem::CSVParser;
using Rows = std::vector<std::string>;

namespace {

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
    {"quoted comma splits the cell and shifts the rest",
     "id,text,note,n\r\n1,\"a,b\",x",
     {R"({"id":"1","text":"a","note":"b","n":"x"})"},
     {R"({"id":"1","text":""a","note":"b"","n":"x"})"}},
    {"doubled quote vanishes",
     "id,text\r\n1,\"say \"\"hi\"\"\"",
     {R"({"id":"1","text":"say hi"})"},
     {R"({"id":"1","text":""say ""hi""""})"}},
    {"LF inside a quoted cell",
     "id,text\r\n1,\"one\ntwo\"",
     {"{\"id\":\"1\",\"text\":\"one\xC2\xA5ntwo\"}"},
     {"{\"id\":\"1\",\"text\":\"\"one\ntwo\"\"}"}},
    {"CR alone becomes the marker",
     "id,text\r\n1,one\rtwo",
     {"{\"id\":\"1\",\"text\":\"one\xC2\xA5ntwo\"}"},
     {"{\"id\":\"1\",\"text\":\"one\rtwo\"}"}},
    {"backslash reaches the text unescaped",
     "id,text\r\n1,a\\nb",
     {R"({"id":"1","text":"a\nb"})"},
     {R"({"id":"1","text":"a\nb"})"}},
    {"backspace removed by the sheet rules only",
     "i\bd,text\r\n1,a\bb",
     {R"({"id":"1","text":"ab"})"},
     {"{\"i\bd\":\"1\",\"text\":\"a\bb\"}"}},
    {"header cells are cleaned too",
     "\"id\",te\nxt\r\n1,2",
     {"{\"id\":\"1\",\"te\xC2\xA5nxt\":\"2\"}"},
     {"{\"\"id\"\":\"1\",\"te\nxt\":\"2\"}"}},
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

TEST(CSVRules, SheetAndLocalConversion) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(c.csv), c.sheet);
        EXPECT_EQ(CSVParser::GetJsonArrayFromCSV(c.csv), c.local);
    }
}

TEST(CSVRules, LongRowOfManyColumns) {
    std::string header, row, expected = "{";
    for (int i = 0; i < 200; ++i) {
        header += (i ? "," : "") + ("c" + std::to_string(i));
        row += (i ? "," : "") + std::string(50, static_cast<char>('a' + i % 26));
        expected += (i ? ",\"c" : "\"c") + std::to_string(i) + "\":\"" + std::string(50, 'a' + i % 26) + "\"";
    }
    expected += "}";
    auto rows = JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(header + "\r\n" + row + ",extra");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], expected);
}

namespace {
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
    auto rows = CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>(
        "id,itemName,説明,unknown\r\n3,鍵,a\\nb,x\r\n007,箱");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 3);
    EXPECT_EQ(rows[0].itemName, "鍵");
    EXPECT_EQ(rows[0].説明, "a\nb");  // the JSON reader takes the typed backslash as an escape
    EXPECT_EQ(rows[1].id, 7);
    EXPECT_EQ(rows[1].itemName, "箱");
    EXPECT_EQ(rows[1].説明, "");
}

TEST(CSVRules, EmptyIntegerCellReadsZero) {
    auto rows = CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>("id,itemName\r\n,箱\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 0);
    EXPECT_EQ(rows[0].itemName, "箱");
    EXPECT_EQ(rows[1].id, 0);
}

TEST(CSVRules, UnreadableRowNamesItsLine) {
    // A quote kept by the local rules ends the value early and breaks the row's JSON.
    try {
        CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>("id,itemName\r\n1,a\r\n2,say \"hi\"");
        FAIL() << "expected a ContentError";
    } catch (const gh::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("CSV line 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(CSVParser::GetTeargetTypeDataFromLocalCSV<ItemRow>("id\r\nx"), gh::ContentError);
}
