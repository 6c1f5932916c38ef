/*
 * Plays through the item window in a loaded room: cells for held items, the selection mark, the
 * detail view, combining two items, and dragging. Open writes and starts a room that shows the
 * window by itself; items then arrive through the controller or an event, a first press selects,
 * and a second press opens the detail. Cells follow the held items in a refresh about once a
 * second, so tests step past it before they look. The last test needs no room and loads the
 * settings asset directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/DataAsset.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "escape/progress/EscapeGameDefinsDataStore.h"
#include "tests/escape/view/ViewRoom.h"

using namespace viewroom;

namespace {

// A room whose scene-load event shows the item window.
ViewRoom& Open(ViewRoom& r, std::vector<RoomObject> objects = {}) {
    // The event runs when the scene loads, so no test has to tap this object. It sits at the upper
    // right, away from the objects the tests pass in. The list is a copy, so the caller's own
    // stays unchanged.
    objects.push_back({"Show", R"({"type": "Image"}, {"type": "Button"}, {"type": "GameEvent",
        "EventType": "アイテム欄の表示ー非表示切り替え", "EventExecuteTiming": "シーン読み込み時",
        "ItemWinodwEvent": "アイテム欄を表示する"})",
                       480, 880});
    r.WriteRoom("Hall", objects);
    r.Start("Hall");
    return r;
}

// A cell whose object has been destroyed yields "(gone)", so a stale entry shows up as a readable
// mismatch instead of a null access.
std::vector<std::string> CellNames(const ItemWindowView& window) {
    std::vector<std::string> names;
    for (auto& cell : window.Cells()) names.push_back(cell ? cell->name : "(gone)");
    return names;
}

// Gives null when no cell has that name. A rebuild replaces the cells, so tests ask again
// afterwards instead of keeping the old pointer.
ItemColumnView* Column(ViewRoom& r, const std::string& item) {
    gh::GameObject* cell = r.Cell(item);
    return cell ? cell->GetComponent<ItemColumnView>() : nullptr;
}

}  // namespace

TEST(ItemWindow, ShowsHeldItemsInOrderToppedUpWithEmptyCells) {
    struct Case {
        std::vector<std::string> held;
        size_t emptyCells;
    };
    // The window is filled up to 8: none held gives 8 empty cells, three give 5, and ten give none
    // without losing an item. The second case also shows that cells keep the order of receipt and
    // that an item held twice gets two cells.
    for (const Case& c : {Case{{}, 8}, Case{{"棒", "紐", "紐"}, 5},
                          Case{{"紐", "棒", "硬貨", "紐", "棒", "硬貨", "紐", "棒", "硬貨", "紐"}, 0}}) {
        ViewRoom r;
        Open(r);
        for (auto& item : c.held) r.controller().GetItem(item);
        r.h.Step(1.05);
        std::vector<std::string> expected = c.held;
        expected.insert(expected.end(), c.emptyCells, "EmptyCell");
        EXPECT_EQ(CellNames(r.window()), expected) << c.held.size() << " held";
        // Counts the grid's real children, since the window's own list could be right while old
        // cells still hang under the grid.
        EXPECT_EQ(static_cast<size_t>(r.Path("Escape/UI/ItemWindow/Grid")->transform()->childCount()),
                  expected.size())
            << "the old cells are gone";
    }
}

TEST(ItemWindow, TheSameListDeliveredAgainKeepsTheCellsAndTheSelectionMark) {
    ViewRoom r;
    Open(r);
    r.Give("紐");
    r.Give("棒");
    r.Tap("Escape/UI/ItemWindow/Grid/棒");
    ItemColumnView* selected = Column(r, "棒");
    ASSERT_TRUE(selected->IsSelectDisplayed());
    // The Ref becomes false once the object is destroyed, which the raw column pointer cannot
    // show.
    gh::Ref<gh::GameObject> cell = selected->gameObject();

    r.h.Step(2.1);  // two update passes deliver the same list
    ASSERT_TRUE(cell) << "the cell was rebuilt";
    EXPECT_TRUE(selected->IsSelectDisplayed());
    EXPECT_EQ(r.controller().ItemSelection()->SelectedItem(), "棒");

    r.Give("硬貨");
    EXPECT_FALSE(cell) << "a changed list rebuilds";
    // The column is looked up again because the old one went with its cell. The new cell starts
    // without a mark.
    EXPECT_FALSE(Column(r, "棒")->IsSelectDisplayed());
}

TEST(ItemWindow, PressingTheSelectedItemAgainOpensItsDetailBehindTheCells) {
    ViewRoom r;
    Open(r);
    r.Give("紐");
    r.Give("棒");
    r.Tap("Escape/UI/ItemWindow/Grid/紐");
    r.Tap("Escape/UI/ItemWindow/Grid/棒");
    EXPECT_FALSE(Column(r, "紐")->IsSelectDisplayed()) << "the mark moves";
    EXPECT_TRUE(Column(r, "棒")->IsSelectDisplayed());
    // Two presses on two different items are only two selections, so no detail may open yet.
    EXPECT_EQ(r.window().CurrentDetail(), nullptr);

    r.Tap("Escape/UI/ItemWindow/Grid/棒");
    ItemDetailView* detail = r.window().CurrentDetail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->CurrentItem()->ItemName(), "棒");
    EXPECT_EQ(detail->transform()->GetSiblingIndex(), 0) << "drawn behind the cells";
    EXPECT_EQ(r.Played("discover"), 1);
    r.h.Frames(2);
    std::string why;
    // The detail covers the whole window, so this cell can be tapped only because the detail is
    // drawn behind it.
    EXPECT_TRUE(gh::Input::CanTap(r.Cell("紐"), &why)) << why;
    auto* rect = static_cast<gh::RectTransform*>(detail->transform());
    // The template itself is 100 x 100, so equal rectangles show that the detail was stretched
    // when it was placed.
    EXPECT_EQ(rect->WorldRect(), static_cast<gh::RectTransform*>(r.window().transform())->WorldRect())
        << "the detail fills the window";
}

TEST(ItemWindow, DetailShowsPictureAndDescriptionWithLineBreaksAndClosesWithItsAnimation) {
    ViewRoom r;
    Open(r);
    r.Give("紐");
    r.Tap("Escape/UI/ItemWindow/Grid/紐");
    r.Tap("Escape/UI/ItemWindow/Grid/紐");
    ItemDetailView* detail = r.window().CurrentDetail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->itemImage->sprite, r.controller().GetItemDataFromName("紐")->Sprite());
    EXPECT_EQ(detail->itemDescription->text, "丈夫な紐。\n船で使う。");
    EXPECT_EQ(detail->animator->GetCurrentAnimatorStateInfo().name, "ItemDetailViewOpen");
    gh::Ref<ItemDetailView> alive = detail;
    bool destroyedCallback = false;
    detail->SetOndestroyCallBack([&] { destroyedCallback = true; });

    r.h.Frames(2);
    r.Tap("Escape/UI/ItemWindow/ItemDetail/Contents/Close");
    // The view counts as closed at once, while its object lives on until the animation is over.
    EXPECT_FALSE(detail->IsOpened());
    EXPECT_EQ(detail->animator->GetCurrentAnimatorStateInfo().name, "ItemDetailViewClose");
    EXPECT_EQ(r.Played("cancel"), 1);
    // The closing fade takes 0.4 s. At 0.45 s the object still exists and at 0.55 s it has to be
    // gone, so removal comes shortly after the fade.
    r.h.Step(0.45);
    EXPECT_TRUE(alive) << "lingers for its animation";
    r.h.Step(0.1);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(destroyedCallback);
}

TEST(ItemWindow, UsingAnotherItemWithTheDetailOpenCombinesThemOrSwitchesTheDetail) {
    ViewRoom r;
    Open(r);
    r.Give("紐");
    r.Give("硬貨");
    r.Give("棒");
    r.Tap("Escape/UI/ItemWindow/Grid/紐");
    r.Tap("Escape/UI/ItemWindow/Grid/紐");
    ASSERT_EQ(r.window().CurrentDetail()->CurrentItem()->ItemName(), "紐");

    // No recipe for 紐 and 硬貨: the detail switches.
    r.Tap("Escape/UI/ItemWindow/Grid/硬貨");
    r.Tap("Escape/UI/ItemWindow/Grid/硬貨");
    ASSERT_EQ(r.window().CurrentDetail()->CurrentItem()->ItemName(), "硬貨");
    // A pair without a recipe costs nothing: all three items are still held.
    EXPECT_EQ(r.store().Items().size(), 3u);

    // Back to 紐, then 棒: they make 釣竿.
    r.Tap("Escape/UI/ItemWindow/Grid/紐");
    r.Tap("Escape/UI/ItemWindow/Grid/紐");
    // Held through a Ref, because the composition may close and destroy this detail before it is
    // checked.
    gh::Ref<ItemDetailView> ropeDetail = r.window().CurrentDetail();
    r.Tap("Escape/UI/ItemWindow/Grid/棒");
    r.Tap("Escape/UI/ItemWindow/Grid/棒");
    std::vector<std::string> held;
    for (auto& item : r.store().Items()) held.push_back(item.ItemName());
    // Before the composition the list is 紐, 硬貨, 棒. Both ingredients leave and the result joins at
    // the end.
    EXPECT_EQ(held, (std::vector<std::string>{"硬貨", "釣竿"}));
    // No time was stepped since the last tap, so this refresh cannot be the one that comes once a
    // second.
    EXPECT_EQ(CellNames(r.window())[1], "釣竿") << "the window refreshed at once";

    gh::GameObject* display = r.Path("Escape/UI/ItemWindow/ItemComposit");
    ASSERT_TRUE(display);
    gh::Ref<gh::GameObject> composit = display;
    EXPECT_EQ(display->transform()->Find("C")->gameObject()->GetComponent<gh::Image>()->sprite,
              r.controller().GetItemDataFromName("釣竿")->Sprite());
    // Passes both when the detail is already destroyed and when it is still fading out.
    EXPECT_FALSE(ropeDetail && ropeDetail->IsOpened()) << "the open detail closes";

    // The steps bracket the stated times: the display exists at 2.5 s and is gone at 2.7 s, and at
    // 3.05 s the detail of the new item is open.
    r.h.Step(2.5);
    EXPECT_TRUE(composit);
    r.h.Step(0.2);
    EXPECT_FALSE(composit) << "gone after 2.6 s";
    EXPECT_FALSE(r.window().CurrentDetail() && r.window().CurrentDetail()->IsOpened());
    r.h.Step(0.35);
    ASSERT_TRUE(r.window().CurrentDetail());
    EXPECT_EQ(r.window().CurrentDetail()->CurrentItem()->ItemName(), "釣竿") << "3 s after the composition";
}

TEST(ItemWindow, AnItemGivenByAnEventOpensItsDetailWithoutAPress) {
    ViewRoom r;
    Open(r, {{"Drawer", R"({"type": "Image"}, {"type": "Button"}, {"type": "GameEvent",
        "EventType": "アイテムイベント", "EventExecuteTiming": "クリックされた時",
        "ItemName": "硬貨", "ItemEventProgress": "増やす"})"}});
    r.Tap("Canvas/Drawer");
    // Two frames are far less than a second, so the new cell checked below also has to appear
    // without waiting for the regular refresh.
    r.h.Frames(2);
    ASSERT_TRUE(r.window().CurrentDetail());
    EXPECT_EQ(r.window().CurrentDetail()->CurrentItem()->ItemName(), "硬貨");
    EXPECT_EQ(CellNames(r.window())[0], "硬貨");
}

TEST(ItemWindow, DraggingAnItemPictureOntoADropTargetRunsItsEventAndThePictureReturns) {
    ViewRoom r;
    // The event is set to run only from other events, so it is the drop that sets the flag, and
    // only for the item it names as its target.
    Open(r,
         {{"Lock", R"({"type": "Image"}, {"type": "Button"}, {"type": "ItemDropable"}, {"type": "GameEvent",
        "EventType": "フラグイベント", "EventExecuteTiming": "他のイベントから実行",
        "TargetItemName": "硬貨", "EventName": "unlocked", "EventFlag": "ON"})",
           0, 200}});
    r.Give("紐");
    r.Give("硬貨");
    gh::GameObject* lock = r.Path("Canvas/Lock");
    gh::GameObject* rope = r.Path("Escape/UI/ItemWindow/Grid/紐/Icon");
    // Taken before the drag, so that the position after a drop that did not fit can be compared
    // with it.
    gh::Vec3 home = rope->transform()->position();
    std::string why;
    ASSERT_TRUE(gh::Input::Drag(rope, lock, &why)) << why;
    EXPECT_FALSE(r.store().GetEventFlagValue("unlocked")) << "another item does not fit";
    EXPECT_EQ(rope->transform()->position(), home);

    ASSERT_TRUE(gh::Input::Drag(r.Path("Escape/UI/ItemWindow/Grid/硬貨/Icon"), lock, &why)) << why;
    EXPECT_TRUE(r.store().GetEventFlagValue("unlocked"));
    EXPECT_TRUE(r.h.Logged("OnDrop"));
    // The selection is still unset, not merely empty, so the drag neither selected nor deselected
    // anything.
    EXPECT_EQ(r.controller().ItemSelection()->SelectedItem(), std::nullopt) << "a drag is not a press";
}

TEST(ItemWindow, AnUnreasonableNumberOfEmptyCellsIsALoadErrorNotAStall) {
    gh::test::Harness h;
    // 4294967304 is 2^32 + 8. Cut down to 32 bits it would be an ordinary 8, so the range has to
    // be checked on the full number.
    for (const char* count : {"200000", "-1", "4294967304"}) {
        // The same path is rewritten on each pass, and a cached asset would hide the new content.
        gh::Assets::ClearCache();
        h.Write(
            "assets/Defins.json",
            std::string(R"({"type": "EscapeGameDefinsDataStore", "fields": {"初期の空アイテム表示数": )") +
                count + "}}");
        try {
            gh::Assets::Load<EscapeGameDefinsDataStore>("assets/Defins");
            ADD_FAILURE() << count << " was accepted";
        } catch (const gh::ContentError& e) {
            std::string message = e.what();
            // The message has to name both the file and the field, so that whoever edits the
            // content can find the value.
            EXPECT_NE(message.find("assets/Defins.json"), std::string::npos) << message;
            EXPECT_NE(message.find("初期の空アイテム表示数"), std::string::npos) << message;
        }
    }
    h.Write("assets/Defins.json",
            R"({"type": "EscapeGameDefinsDataStore", "fields": {"初期の空アイテム表示数": 500}})");
    gh::Assets::ClearCache();
    // A large but reasonable count still loads and comes back unchanged.
    EXPECT_EQ(gh::Assets::Load<EscapeGameDefinsDataStore>("assets/Defins")->MAX_ITEM_LIST_COUNT(), 500);
}
