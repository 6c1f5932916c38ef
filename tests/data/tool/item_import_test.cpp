#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/import/ISheetImportable.h"
#include "data/import/JsonFromGoogleSpreadSheet.h"
#include "escape/items/ItemDataStore.h"
#include "tests/data/tool/ToolProcess.h"
#include "tests/support/Harness.h"

using Orvo::DataUtil::ISheetImportable;
using Orvo::DataUtil::JsonFromGoogleSpreadSheet;
using Orvo::EscapeFramework::ItemDataStore;

namespace {

std::vector<std::string> Rows(const std::string& csv) {
    return JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(csv);
}

}  // namespace

// The summary counts each picture of the old catalogue once: kept when its id is still in the
// sheet (wherever the row moved), lost with a deleted row.
TEST(ItemCatalogueImport, SummaryCountsPicturesByIdAndTheRecipes) {
    ItemDataStore store;
    ISheetImportable& importable = store;
    importable.ImportFromJsonRows(Rows("id,itemName,合成1,合成2\r\n1,紐,0,\r\n2,棒,0,\r\n3,箱,0,"));
    for (auto& item : store.items) item.SetSprite(gh::Sprite::Make(item.ItemName(), {1, 1}));

    auto summary = importable.ImportFromJsonRows(
        Rows("id,itemName,合成1,合成2\r\n3,箱,0,\r\n1,紐,0,\r\n4,竿,1,3\r\n5,網,1,4\r\n6,灯,0,"));
    EXPECT_EQ(summary.rowsRead, 5u);
    EXPECT_EQ(summary.picturesKept, 2u);
    EXPECT_EQ(summary.picturesLost, 1u);
    EXPECT_EQ(summary.recipesBuilt, 2u);
}

// The picture and the recipes are never taken from the sheet, whatever its columns.
TEST(ItemCatalogueImport, SheetColumnsNamedLikeThePictureOrTheRecipesAreReadIntoNothing) {
    gh::test::Harness harness;
    harness.Write("images/items/stick.png", tooltest::TinyPng());
    ItemDataStore store;
    store.ImportFromJsonRows(
        Rows("id,itemName,sprite,itemCompostionInfos,合成1,合成2\r\n"
             "1,紐,items/stick,x,0,\r\n2,棒,items/stick,,0,\r\n3,竿,,y,1,2"));
    ASSERT_EQ(store.items.size(), 3u);
    EXPECT_EQ(store.items[0].Sprite(), nullptr) << "a new id starts without a picture";
    EXPECT_TRUE(store.items[0].ItemCompostionInfos().empty());
    ASSERT_EQ(store.items[2].ItemCompostionInfos().size(), 1u);
    EXPECT_EQ(store.items[2].ItemCompostionInfos()[0].ItemA(), "紐");
}
