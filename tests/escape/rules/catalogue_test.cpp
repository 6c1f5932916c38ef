/*
 * Follows the item catalogue from import to use: rows become items with recipes, a recipe answers
 * what two items make, and a selection tells selecting an item from using it. Most tests hand JSON
 * rows straight to ImportRows, while the last one fetches CSV from a local server and has to run
 * frames until the fetch ends. The two tests of failing imports fill the store first, because the
 * rule they check is that the earlier items stay.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "data/import/SheetServiceSettings.h"
#include "data/import/StartCorutinReferrer.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/WebRequest.h"
#include "engine/object/Find.h"
#include "escape/items/ItemDataStore.h"
#include "escape/items/ItemSelectUseCase.h"
#include "tests/data/import/SheetServer.h"
#include "tests/support/Harness.h"

using namespace Orvo::EscapeFramework;

namespace {

// Gives one sheet row as JSON text with its ids as strings. The arguments are pasted in unescaped,
// so a quote or backslash in a name would break the JSON.
std::string Row(int id, const std::string& name, const std::string& a, const std::string& b) {
    return R"({"id":")" + std::to_string(id) + R"(","itemName":")" + name + R"(","fileName":"f","合成1":")" +
           a + R"(","合成2":")" + b + R"(","itemDescription":"上¥n下"})";
}

// Records what the selection asks of the window: the names used, in order, and how often the
// display was cleared. Show and Hide leave no trace here.
struct WindowSpy : IItemWindowView {
    std::vector<std::string> used;
    int cleared = 0;
    void Hide() override {}
    void Show() override {}
    void UseItem(const std::string& itemName) override { used.push_back(itemName); }
    void DisSelectDisplay() override { ++cleared; }
};

}  // namespace

TEST(ItemCatalogue, ImportBuildsRecipesAndKeepsPicturesById) {
    ItemDataStore store;
    // The "x" in 合成2 names no row, yet this import has to succeed, since 合成1 is "0".
    store.ImportRows({Row(1, "紐", "0", ""), Row(2, "棒", "0", "x")});
    auto picture = gh::Sprite::Make("rope", {160, 160});
    store.items[0].SetSprite(picture);

    // Id 1 moves from index 0 to index 1, so a picture kept by position would land on 棒. The
    // recipe ids 1 and 2 must come back as the names 紐 and 棒.
    store.ImportRows({Row(2, "棒", "0", ""), Row(1, "紐", "0", ""), Row(3, "釣竿", "1", "2")});
    ASSERT_EQ(store.items.size(), 3u);
    EXPECT_EQ(store.items[1].Sprite(), picture) << "the picture follows the id, not the row";
    EXPECT_EQ(store.items[0].Sprite(), nullptr);
    ASSERT_EQ(store.items[2].ItemCompostionInfos().size(), 1u);
    EXPECT_EQ(store.items[2].ItemCompostionInfos()[0].ItemA(), "紐");
    EXPECT_EQ(store.items[2].ItemCompostionInfos()[0].ItemB(), "棒");
    EXPECT_EQ(store.items[2].ItemDescription(), "上¥n下");
}

TEST(ItemCatalogue, ARejectedImportNamesTheRowAndLeavesTheCatalogue) {
    ItemDataStore store;
    store.ImportRows({Row(1, "紐", "0", "")});
    struct Case {
        std::vector<std::string> rows;
        std::string message;
    };
    std::vector<Case> cases = {
        {{Row(1, "紐", "0", ""), Row(3, "釣竿", "1", "9")},
         "CSV line 3 (釣竿): 合成2 names the id 9, which no row has"},
        {{Row(3, "釣竿", "8", "1"), Row(1, "紐", "0", "")},
         "CSV line 2 (釣竿): 合成1 names the id 8, which no row has"},
        {{Row(1, "紐", "0", ""), Row(2, "棒", "0", ""), Row(1, "竿", "0", "")},
         "CSV line 4: the id 1 is already used on CSV line 2; every row needs its own id"},
        {{}, "The item sheet gave no rows; the item catalogue was kept"},
    };
    for (auto& c : cases) {
        try {
            store.ImportRows(c.rows);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const gh::ContentError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // The cases share one store, so this has to hold after each of them for the next to start
        // from the same single item.
        ASSERT_EQ(store.items.size(), 1u);
        EXPECT_EQ(store.items[0].ItemName(), "紐");
    }
}

TEST(ItemCatalogue, RecipesAcceptBothOrdersButNeverAnItemWithItself) {
    ItemDataStore store;
    // XX names id 1 for both parts. The import accepts the row; the refusal comes from
    // JugSynthesizeable, which answers with an empty string just as for a pair that doesn't match.
    store.ImportRows(
        {Row(1, "X", "0", ""), Row(2, "Y", "0", ""), Row(3, "XY", "1", "2"), Row(4, "XX", "1", "1")});
    const IItemDataVO* xy = store.GetItemFromItemName("XY");
    ASSERT_NE(xy, nullptr);
    EXPECT_EQ(xy->JugSynthesizeable("X", "Y"), "XY");
    EXPECT_EQ(xy->JugSynthesizeable("Y", "X"), "XY");
    EXPECT_EQ(xy->JugSynthesizeable("X", "Z"), "");
    EXPECT_EQ(store.GetItemFromItemName("XX")->JugSynthesizeable("X", "X"), "");
    EXPECT_EQ(store.GetItemFromItemName("none"), nullptr);
}

TEST(ItemSelection, ARepeatedSelectionUsesTheItem) {
    WindowSpy window;
    ItemSelectUseCase selection([&] { return &window; });
    EXPECT_FALSE(selection.SelectedItem().has_value());
    // X and the first Y and Z just select; the second Y and the second and third Z repeat the
    // current selection and use it, which gives Y, Z, Z.
    for (const char* item : {"X", "Y", "Y", "Z", "Z", "Z"}) selection.SelectItem(item);
    EXPECT_EQ(window.used, (std::vector<std::string>{"Y", "Z", "Z"}));
    selection.DisSelectItem();
    // A deselection leaves an empty name, unlike the missing value before the first selection.
    EXPECT_EQ(selection.SelectedItem(), "");
    EXPECT_EQ(window.cleared, 1);
    selection.SelectItem("Z");
    EXPECT_EQ(window.used.size(), 3u) << "a selection after a deselection never uses";
}

namespace {

// The store is given the edit link, but the server's answer is registered under the export target,
// so the import has to carry the gid 7 over from the fragment to the query.
constexpr const char* kSheetPath = "/spreadsheets/d/items/edit#gid=7";
constexpr const char* kExportTarget = "/spreadsheets/d/items/export?format=csv&gid=7";

}  // namespace

TEST(ItemCatalogue, ImportsFromTheSheetAndAFailedFetchKeepsTheCatalogue) {
    gh::test::Harness h;
    sheettest::SheetServer server(
        {{kExportTarget,
          {200,
           "id,itemName,fileName,合成1,合成2,itemDescription\r\n1,紐,rope,0,,長い\r\n"
           "2,棒,stick,0,,硬い\r\n3,釣竿,rod,1,2,\"竿\n糸付き\""}}});
    h.Write("settings/sheets.json", "{\"baseAddress\": \"" + server.baseAddress() + "\"}");
    ItemDataStore store;
    store.loadingServerUrl = server.baseAddress() + kSheetPath;
    bool loaded = false;
    store.LoadDataFromServer([&] { loaded = true; });
    ASSERT_TRUE(h.FramesUntil([&] { return loaded; }));
    ASSERT_EQ(store.items.size(), 3u);
    EXPECT_EQ(store.items[2].JugSynthesizeable("棒", "紐"), "釣竿");
    // The quoted CSV cell holds a real line break, which the import stores as the two characters
    // ¥n.
    EXPECT_EQ(store.items[2].ItemDescription(), "竿¥n糸付き");
    h.Frames(1);
    EXPECT_EQ(gh::FindFirst<StartCorutinReferrer>(), nullptr) << "the temporary host is gone";

    const std::string refusing = sheettest::SheetServer::RefusingBaseAddress();
    Orvo::DataUtil::SheetServiceSettings::SetBaseAddress(refusing);
    store.loadingServerUrl = refusing + kSheetPath;
    store.LoadDataFromServer();
    ASSERT_TRUE(h.FramesUntil([&] { return h.Logged("the item catalogue was kept"); }));
    EXPECT_EQ(store.items.size(), 3u);

    // An answer past the cap of a sheet text is a failed fetch too.
    gh::Log::ClearLines();
    // The served CSV is 131 bytes in UTF-8, so a cap of 100 cuts it off inside the last row.
    gh::WebRequest::SetMaxBodyBytes(gh::WebBody::SheetText, 100);
    Orvo::DataUtil::SheetServiceSettings::SetBaseAddress(server.baseAddress());
    store.loadingServerUrl = server.baseAddress() + kSheetPath;
    store.LoadDataFromServer();
    // The refused fetch logged these same words. Without clearing the log first, this wait would
    // end at once, before the second fetch had failed.
    ASSERT_TRUE(h.FramesUntil([&] { return h.Logged("the item catalogue was kept"); }));
    EXPECT_TRUE(h.Logged("passes 100 bytes, the most a sheet text may have"));
    EXPECT_EQ(store.items.size(), 3u);
    EXPECT_EQ(store.items[2].ItemDescription(), "竿¥n糸付き");
}
