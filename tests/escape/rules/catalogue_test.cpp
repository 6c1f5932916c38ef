#include <gtest/gtest.h>

#include "engine/core/ContentError.h"
#include "escape/ItemDataStore.h"
#include "escape/ItemSelectUseCase.h"
#include "tests/support/Harness.h"

using namespace Orvo::EscapeFramework;

namespace {

std::string Row(int id, const std::string& name, const std::string& a, const std::string& b) {
    return R"({"id":")" + std::to_string(id) + R"(","itemName":")" + name + R"(","fileName":"f","合成1":")" +
           a + R"(","合成2":")" + b + R"(","itemDescription":"上¥n下"})";
}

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
    store.ImportRows({Row(1, "紐", "0", ""), Row(2, "棒", "0", "x")});
    auto picture = gh::Sprite::Make("rope", {160, 160});
    store.items[0].SetSprite(picture);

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
        {{}, "The item sheet gave no rows; the item catalogue was kept"},
    };
    for (auto& c : cases) {
        try {
            store.ImportRows(c.rows);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const gh::ContentError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        ASSERT_EQ(store.items.size(), 1u);
        EXPECT_EQ(store.items[0].ItemName(), "紐");
    }
}

TEST(ItemCatalogue, RecipesAcceptBothOrdersButNeverAnItemWithItself) {
    ItemDataStore store;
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
    for (const char* item : {"X", "Y", "Y", "Z", "Z", "Z"}) selection.SelectItem(item);
    EXPECT_EQ(window.used, (std::vector<std::string>{"Y", "Z", "Z"}));
    selection.DisSelectItem();
    EXPECT_EQ(selection.SelectedItem(), "");
    EXPECT_EQ(window.cleared, 1);
    selection.SelectItem("Z");
    EXPECT_EQ(window.used.size(), 3u) << "a selection after a deselection never uses";
}
