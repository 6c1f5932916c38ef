/*
 * Runs the tool's import command on a small item catalogue and checks the exit code, the two
 * output streams and the asset file it leaves. A test first writes asset, pictures and sheet into
 * a ToolFolder, because the command reads them from there; the sheet is given as a file with --csv
 * or served by a SheetServer that the settings point to. Pictures set by hand live only in the
 * asset, so the tests follow them by item id through one or more imports. Refused input must leave
 * the asset's text as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/data/import/SheetServer.h"
#include "tests/data/tool/ToolProcess.h"

using nlohmann::json;
using tooltest::ToolFolder;
using tooltest::ToolRun;

namespace {

// Ends in CR LF so that rows can be appended straight after it; alone it is a sheet without rows.
// 合成1 and 合成2 hold the ids of the two ingredients of an item.
constexpr const char* kHeader = "id,itemName,fileName,合成1,合成2,itemDescription\r\n";
// The gid stands in the fragment, which HTTP clients do not send, so the import has to move it
// into the query of the export address.
constexpr const char* kSheetPath = "/spreadsheets/d/sheet1/edit#gid=7";
// Must name the same sheet and gid as kSheetPath: it is both the key the test server answers and
// the request the tests expect.
constexpr const char* kExportTarget = "/spreadsheets/d/sheet1/export?format=csv&gid=7";

// A catalogue whose rope and stick have pictures set by hand.
void WriteCatalogue(const ToolFolder& folder, const std::string& sheetUrl = "") {
    // A sprite name is the path below content/images without its ending, so "items/rope" below
    // means content/images/items/rope.png.
    for (const char* picture : {"rope", "stick"})
        folder.Write(std::string("content/images/items/") + picture + ".png", tooltest::TinyPng());
    // Item 3 has no sprite on purpose: an old row without a picture counts neither as kept nor as
    // lost.
    json items = json::array({
        {{"id", 1}, {"itemName", "紐"}, {"sprite", "items/rope"}},
        {{"id", 2}, {"itemName", "棒"}, {"sprite", "items/stick"}},
        {{"id", 3}, {"itemName", "箱"}},
    });
    // Only the fetching tests pass an address; the others give the rows with --csv.
    json asset = {{"type", "ItemDataStore"}, {"fields", {{"loadingServerUrl", sheetUrl}, {"items", items}}}};
    folder.Write("content/assets/Items.json", asset.dump(2));
}

// The stick's row is deleted; the rope's row moves; a fishing rod is composed of rope and box. The
// quoted cell with a line break is written the way the sheet service exports it, and like its
// export the text does not end in a line break.
std::string NextSheet() {
    // The rod's cells 1 and 3 are ids, so its recipe is 紐 with 箱. In the other rows 0 and an empty
    // cell mean no recipe. The LF inside the quotes ends no row, which leaves three rows.
    return std::string(kHeader) + "3,箱,box,0,,古い箱\r\n1,紐,rope,0,,長い紐\r\n4,釣竿,rod,1,3,\"紐と\n箱\"";
}

// Splits at LF without an empty last entry: "a\nb\n" and "a\nb" both give two lines, and empty
// text gives none. Empty lines in the middle are kept, and so is a CR.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        // Text after the last LF still counts as a line; `at` then becomes size + 1, which ends
        // the loop.
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// The stage lines in order, then the summary.
void ExpectStagesAndSummary(const ToolRun& run, const std::string& summary) {
    std::vector<std::string> lines = Lines(run.out);
    const std::vector<std::string> stages = {"fetch: ", "convert: ", "read: ", "carry over: ", "write: "};
    // Five stages and the summary make exactly six lines, so a warning after the summary fails
    // here. The check also keeps lines[i] in range. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(lines.size(), stages.size() + 1) << run.out;
    for (size_t i = 0; i < stages.size(); ++i) EXPECT_TRUE(lines[i].starts_with(stages[i])) << lines[i];
    EXPECT_EQ(lines.back(), summary);
}

// Parses strictly, so an asset holding comments would throw here. The rows are copied out before
// the temporary document is destroyed.
json ItemsIn(const ToolFolder& folder) {
    return json::parse(folder.Read("content/assets/Items.json"))["fields"]["items"];
}

}  // namespace

// Three imports build on each other: the second and third start from the file the import before
// them wrote.
TEST(ImportTool, AReimportKeepsPicturesOfRemainingIdsAndDropsThoseOfDeletedOnes) {
    ToolFolder folder;
    WriteCatalogue(folder);
    const std::string content = " --content " + folder.content().string();

    // Saved as a file, the table ends in a line break; that is no row of its own.
    std::string csv = folder.Write("sheets/Items.csv", NextSheet() + "\r\n");
    ToolRun first = folder.Tool("import assets/Items --csv " + csv + content);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "");
    // Of the two old pictures, id 1 is still in the sheet and id 2 is not: one kept, one lost.
    ExpectStagesAndSummary(first, "rows read: 3, pictures kept: 1, pictures lost: 1, recipes built: 1");

    json items = ItemsIn(folder);
    // The rows follow the order of the sheet, here ids 3, 1, 4, and the indexes below rely on it.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["id"], 3);
    // On a non-const json, operator[] adds a missing key as null, so this holds whether the field
    // is written as null or left out.
    EXPECT_TRUE(items[0]["sprite"].is_null());
    EXPECT_EQ(items[1]["sprite"], "items/rope") << "the picture follows the id to its new row";
    // The ids 1 and 3 are stored as item names, although the rope stands in row 2 and the box in
    // row 1.
    EXPECT_EQ(items[2]["itemCompostionInfos"], json::parse(R"([{"itemA":"紐","itemB":"箱"}])"));
    // The line break inside the cell is stored as a yen sign (U+00A5, bytes C2 A5) followed by the
    // letter n.
    EXPECT_EQ(items[2]["itemDescription"], "紐と\xC2\xA5n箱");
    // Searches the raw text, so neither the deleted row nor its picture name may be left in any
    // field.
    EXPECT_EQ(folder.Read("content/assets/Items.json").find("stick"), std::string::npos);

    // The picture kept in the rewritten file carries on through the next import.
    csv = folder.Write("sheets/Items.csv", std::string(kHeader) + "1,太い紐,rope,0,,\r\n5,灯り,lamp,0,,\r\n");
    // This time the asset is named with its .json ending, and id 1 gets a new name; the picture
    // must still follow the id.
    ToolRun second = folder.Tool("import assets/Items.json --csv " + csv + content);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Ids 3 and 4 are dropped here, but neither had a picture, so none is lost.
    ExpectStagesAndSummary(second, "rows read: 2, pictures kept: 1, pictures lost: 0, recipes built: 0");
    items = ItemsIn(folder);
    EXPECT_EQ(items[0]["itemName"], "太い紐");
    EXPECT_EQ(items[0]["sprite"], "items/rope");

    // The asset named by its file's path imports the same.
    const std::string file = (folder.content() / "assets/Items.json").string();
    // The same CSV is imported over its own result, so the counts repeat.
    ToolRun byPath = folder.Tool("import " + file + " --csv " + csv + content);
    ASSERT_EQ(byPath.exitCode, 0) << byPath.err;
    ExpectStagesAndSummary(byPath, "rows read: 2, pictures kept: 1, pictures lost: 0, recipes built: 0");
}

// Authors note things in the asset file; the import replaces the rows and leaves the rest as written.
TEST(ImportTool, AReimportKeepsTheFilesCommentsAndItsOtherFieldsAsWritten) {
    ToolFolder folder;
    folder.Write("content/images/items/rope.png", tooltest::TinyPng());
    folder.Write("content/assets/Items.json",
                 R"(// The harbour's items: rows from sheets/Items.csv, pictures set by hand.
{
  "type": "ItemDataStore",
  "fields": {
    /* the sheet's editing address; the import fetches its CSV export */
    "loadingServerUrl": "https://sheets.example/d/1/edit#gid=7",
    "items": [
      {"id": 1, "itemName": "紐", "fileName": "rope", "sprite": "items/rope"}, // picture by hand
      {"id": 2, "itemName": "棒", "fileName": "stick"}
    ]
  }
}
)");
    // Row 1 stays and gains a description, row 2 goes, rows 3 and 4 are new. The comment behind
    // row 1 must therefore survive a change to that very row.
    std::string csv = folder.Write(
        "Items.csv", std::string(kHeader) + "1,紐,rope,0,,長い紐\r\n3,箱,box,0,,\r\n4,竿,rod,1,3,\r\n");
    ToolRun run = folder.Tool("import assets/Items --csv " + csv + " --content " + folder.content().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string text = folder.Read("content/assets/Items.json");
    // The first text runs across the line break to the opening brace, so the comment must still
    // stand directly above the object.
    for (const char* kept :
         {"// The harbour's items: rows from sheets/Items.csv, pictures set by hand.\n{",
          "/* the sheet's editing address; the import fetches its CSV export */",
          "\"loadingServerUrl\": \"https://sheets.example/d/1/edit#gid=7\",", "// picture by hand"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " lost:\n" << text;
    // The last argument makes the parser skip comments; without it the file's first line would
    // throw.
    json items = json::parse(text, nullptr, true, true)["fields"]["items"];
    ASSERT_EQ(items.size(), 3u) << text;
    EXPECT_EQ(items[0]["sprite"], "items/rope");
    EXPECT_EQ(items[0]["itemDescription"], "長い紐");
    EXPECT_EQ(items[1]["itemName"], "箱");
    EXPECT_EQ(items[2]["itemCompostionInfos"], json::parse(R"([{"itemA":"紐","itemB":"箱"}])"));
    // The deleted row named "stick" only in fileName, so this shows that the old row is really
    // gone.
    EXPECT_EQ(text.find("stick"), std::string::npos) << text;

    // The file as the import left it loads and imports again to the same text.
    ToolRun again =
        folder.Tool("import assets/Items --csv " + csv + " --content " + folder.content().string());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // Compared as text, not as parsed JSON: a second import may not shift spacing, field order or
    // comments.
    EXPECT_EQ(folder.Read("content/assets/Items.json"), text);
}

// The cases share one folder and run one after another, so a case that wrote the asset would also
// show in the check at the end.
TEST(ImportTool, BadInputExitsOneWithOneLineReasonAndLeavesTheAsset) {
    ToolFolder folder;
    WriteCatalogue(folder);
    folder.Write("content/assets/Order.json", R"({"type": "OrderEventDataStore", "fields": {}})");
    folder.Write("content/assets/NoSheet.json", R"({"type": "ItemDataStore", "fields": {}})");
    const std::string before = folder.Read("content/assets/Items.json");
    const std::string content = " --content " + folder.content().string();
    const std::string lfOnly = folder.Write("lf.csv", "id,itemName\n1,紐\n");
    const std::string unknownId =
        folder.Write("bad.csv", std::string(kHeader) + "1,紐,rope,0,,\r\n4,釣竿,rod,1,9,\r\n");
    const std::string noRows = folder.Write("empty.csv", kHeader);
    const std::string twice =
        folder.Write("twice.csv", std::string(kHeader) + "1,紐,rope,0,,\r\n2,棒,stick,0,,\r\n1,灯,lamp,0,,");
    // 4294967298 is 2^32 + 2: cut to 32 bits it would pass as the id 2, so it has to be refused by
    // its range.
    const std::string huge =
        folder.Write("huge.csv", std::string(kHeader) + "1,紐,rope,0,,\r\n4294967298,棒,stick,0,,");
    // Here the large number is an ingredient; cut to 32 bits it would name the existing item 2.
    const std::string hugeId =
        folder.Write("hugeId.csv", std::string(kHeader) + "2,紐,rope,0,,\r\n3,竿,rod,4294967298,2,");
    // 0x96 is a continuation byte and cannot begin a UTF-8 character, hence "byte 1 of the cell".
    const std::string shiftJis =
        folder.Write("sjis.csv", std::string(kHeader) + "1,紐,rope,0,,\r\n2,\x96\x5F,stick,0,,");
    // A copy of a valid asset, so that only its place is wrong; it also serves as a --content
    // value that is a file.
    const std::string outside =
        folder.Write("elsewhere/Items.json", folder.Read("content/assets/Items.json"));
    // Rows appended with LF alone would run into the description above them.
    const std::string mixed = folder.Write(
        "mixed.csv", std::string(kHeader) + "1,紐,rope,0,,長い紐\n2,棒,stick,0,,\n3,箱,box,0,,\r\n");
    // "id" and 20000 more cells make 20001, one over the limit, which is the column the message
    // names.
    std::string wideHeader = "id";
    for (int i = 1; i <= 20000; ++i) wideHeader += ",c" + std::to_string(i);
    const std::string wide = folder.Write("wide.csv", wideHeader + "\r\n1\r\n");

    struct Case {
        std::string args;
        std::string reason;
        int exitCode = 1;  // 2: the command line is wrong
    };
    // The case "--csv needs a value" leaves out `content`, since otherwise more words would follow
    // --csv on the command line.
    const std::vector<Case> cases = {
        {"import" + content, "no ASSET given", 2},
        {"import assets/Items --bogus" + content, "unknown option \"--bogus\"", 2},
        {"import assets/Items --csv", "--csv needs a value", 2},
        {"import assets/Items assets/Other" + content, "more than one ASSET given", 2},
        {"import assets/Items --content " + (folder.dir() / "nowhere").string(), "does not exist"},
        {"import assets/Items --content " + outside, "is a file, not a folder"},
        {"import " + outside + content, "lies outside the content folder"},
        {"import assets/Missing" + content, "unknown asset \"assets/Missing\""},
        {"import ../outside" + content, "leaves the content folder"},
        {"import assets/Order" + content,
         "assets/Order is of type OrderEventDataStore, which does not import from a sheet"},
        {"import assets/NoSheet" + content, "assets/NoSheet has no sheet address"},
        {"import assets/Items --csv " + (folder.dir() / "missing.csv").string() + content,
         "cannot read the CSV file"},
        {"import assets/Items --csv " + lfOnly + content, "has no CR LF line breaks"},
        {"import assets/Items --csv " + unknownId + content,
         "rejected, assets/Items is unchanged: CSV line 3 (釣竿): 合成2 names the id 9, which no row has"},
        {"import assets/Items --csv " + noRows + content, "The item sheet gave no rows"},
        {"import assets/Items --csv " + twice + content,
         "rejected, assets/Items is unchanged: CSV line 4: the id 1 is already used on CSV line 2"},
        {"import assets/Items --csv " + huge + content,
         "rejected, assets/Items is unchanged: CSV line 3: id: 4294967298 is outside the 32-bit integer "
         "range"},
        {"import assets/Items --csv " + shiftJis + content,
         "rejected, assets/Items is unchanged: " + shiftJis +
             ": CSV line 3, column 2 (\"itemName\"): the cell is not UTF-8 text (byte 0x96 at byte 1 of the "
             "cell); save the sheet as UTF-8 text"},
        {"import assets/Items --csv " + hugeId + content,
         "CSV line 3: 合成1: 4294967298 is outside the 32-bit"},
        {"import assets/Items --csv " + mixed + content,
         "rejected, assets/Items is unchanged: " + mixed +
             ": CSV line 2, column 6: a line ends in LF alone while the others end in CR LF"},
        {"import assets/Items --csv " + wide + content,
         "rejected, assets/Items is unchanged: " + wide +
             ": CSV line 1, column 20001: the header has more than 20000 cells"},
    };
    for (const Case& c : cases) {
        ToolRun run = folder.Tool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        // Exactly one line break: the reason must fit one line, even for the long messages that
        // carry a path.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.args << ": " << run.err;
    }
    EXPECT_EQ(folder.Read("content/assets/Items.json"), before);

    ToolRun help = folder.Tool("import --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("import ASSET [--csv FILE] [--content DIR]"), std::string::npos);
}

TEST(ImportTool, FetchesTheAssetsSheetFromTheService) {
    sheettest::SheetServer server({{kExportTarget, {200, NextSheet()}}});
    ToolFolder folder;
    // Points the tool's sheet service at the local server; the asset's own address must begin with
    // the same base.
    folder.Write("content/settings/sheets.json", R"({"baseAddress": ")" + server.baseAddress() + R"("})");
    WriteCatalogue(folder, server.baseAddress() + kSheetPath);

    ToolRun run = folder.Tool("import assets/Items --content " + folder.content().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Also checks the number of requests: one, already turned from the editing address into the
    // CSV export.
    EXPECT_EQ(server.requested(), std::vector<std::string>{kExportTarget});
    ExpectStagesAndSummary(run, "rows read: 3, pictures kept: 1, pictures lost: 1, recipes built: 1");
    EXPECT_TRUE(run.out.starts_with("fetch: " + server.baseAddress() + kExportTarget)) << run.out;
    EXPECT_EQ(ItemsIn(folder)[1]["sprite"], "items/rope");
}

TEST(ImportTool, AFailedFetchLeavesTheAsset) {
    sheettest::SheetServer server({});  // every sheet is missing: 404 with a one-line body
    // A server error page of several CR LF lines would convert to rows of the table.
    sheettest::SheetServer errorPages({{kExportTarget, {500, "<html>\r\n<body>\r\nbusy\r\n</html>"}}});
    struct Case {
        std::string baseAddress;
        std::string sheetUrl;
        std::string reason;
    };
    const std::string refusing = sheettest::SheetServer::RefusingBaseAddress();
    const std::vector<Case> cases = {
        {refusing, refusing + kSheetPath, "cannot fetch the sheet: "},
        {server.baseAddress(), server.baseAddress() + kSheetPath,
         "cannot fetch the sheet: the sheet service answered HTTP/1.1 404 Not Found for " +
             server.baseAddress() + kExportTarget},
        {errorPages.baseAddress(), errorPages.baseAddress() + kSheetPath, "answered HTTP/1.1 500"},
        {server.baseAddress(), server.baseAddress() + "/spreadsheets/d/sheet1/edit",
         "GoogleSpreadSheetのurlではないっぽい"},
    };
    // A new folder for each case, because settings and asset carry that case's addresses.
    for (const Case& c : cases) {
        ToolFolder folder;
        folder.Write("content/settings/sheets.json", R"({"baseAddress": ")" + c.baseAddress + R"("})");
        WriteCatalogue(folder, c.sheetUrl);
        const std::string before = folder.Read("content/assets/Items.json");
        ToolRun run = folder.Tool("import assets/Items --content " + folder.content().string());
        EXPECT_EQ(run.exitCode, 1) << c.sheetUrl;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(folder.Read("content/assets/Items.json"), before);
    }
}

// What the table may lose without being rejected is imported, and each such cell is named by its
// line and column after the summary.
TEST(ImportTool, WarningsNameLineAndColumnAfterTheSummary) {
    ToolFolder folder;
    WriteCatalogue(folder);
    // Holds one oddity per warning: a byte-order mark, the misspelt column fileNmae, a row of 7
    // cells, a row of 4, and item 3 made from 3 and 1.
    const std::string csv = folder.Write("sheets/Items.csv",
                                         "\xEF\xBB\xBFid,itemName,fileNmae,合成1,合成2,itemDescription\r\n"
                                         "1,紐,rope,0,,長い紐,extra\r\n2,棒,stick,0\r\n3,輪,ring,3,1,\r\n");
    ToolRun run = folder.Tool("import assets/Items --csv " + csv + " --content " + folder.content().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Warnings belong to a successful run, so they go to the normal output.
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    const auto summary = std::find(lines.begin(), lines.end(),
                                   "rows read: 3, pictures kept: 2, pictures lost: 0, recipes built: 1");
    // Without this guard, summary + 1 below would step past the end of the vector.
    ASSERT_NE(summary, lines.end()) << run.out;
    EXPECT_EQ(
        std::vector<std::string>(summary + 1, lines.end()),
        (std::vector<std::string>{
            "warning: CSV line 1: the UTF-8 byte-order mark before the header is skipped",
            "warning: CSV line 2: 7 cells where the header has 6; the cells from column 7 on are not read",
            "warning: CSV line 3: 4 cells where the header has 6; columns 5 to 6 read as empty",
            "warning: CSV line 1, column 3: the header cell \"fileNmae\" names no field of ItemDataVO; the "
            "column is not read",
            "warning: CSV line 4, column 4 (合成1): the item 3 (輪) names itself as an ingredient, so it "
            "can only be made from itself",
        }));
    // The byte-order mark is not part of the first header cell: the ids are read.
    json items = ItemsIn(folder);
    EXPECT_EQ(items[0]["id"], 1);
    EXPECT_EQ(items[2]["id"], 3);
    // Follows from the misspelt header: the cell "ring" is read into no field.
    EXPECT_EQ(items[2]["fileName"], "");
    EXPECT_EQ(items[0]["sprite"], "items/rope");
}
