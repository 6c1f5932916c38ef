/*
 * Drives the ways an event can be set off: a button press, the completion of another event, a
 * typed entry and a dropped item. Each test writes a small scene of events, sets one off and then
 * advances frames or seconds, because pressed and chained events run later than their cause. Flags
 * and counters in the user data store show what ran and how often. Events marked 他のイベントから実行 do not
 * start by themselves; a test, an input field or a drop has to run them.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "escape/items/IDraggedItem.h"
#include "escape/items/ItemDropable.h"
#include "tests/escape/play/Room.h"

using namespace room;

// The event is allowed only while 鍵 is selected. Since it runs a frame after the tap, the
// selection has to outlive the tap, or the condition would fail by the time it is checked.
TEST(ButtonTrigger, ActsInALaterFrameStillSeeingTheSelectionThenClearsItHalfASecondLater) {
    Room r;
    r.WriteScene("Room", {{"Lock", R"("EventType": "フラグイベント", "EventExecuteTiming": "クリックされた時",
                                      "EventName": "opened", "UseSelectedItemRestrictedSetting": true,
                                      "SelectItemIGnitions": [{"ItemName": "鍵", "SelectItemState": "アイテムが選択されている"}])"}});
    r.Start();
    r.controller().SelectItem("鍵");
    r.Tap("Lock");
    EXPECT_TRUE(r.h.Logged("ExcuteNormalEvent:Lock"));
    EXPECT_FALSE(r.store().GetEventFlagValue("opened"));
    r.h.Frames(1);
    EXPECT_TRUE(r.store().GetEventFlagValue("opened"));
    EXPECT_EQ(r.controller().ItemSelection()->SelectedItem(), "鍵");
    // 0.45 seconds stays short of the half second and the next 0.1 goes past it, so the two checks
    // bracket the moment of clearing.
    r.h.Step(0.45);
    EXPECT_EQ(r.controller().ItemSelection()->SelectedItem(), "鍵");
    r.h.Step(0.1);
    EXPECT_EQ(r.controller().ItemSelection()->SelectedItem(), "");
    EXPECT_EQ(r.view<TestItemWindow>().calls.back(), "DisSelectDisplay");
}

TEST(ButtonTrigger, EachPressSchedulesItsOwnRunAndRescansNeverDoubleTheListener) {
    Room r;
    r.WriteScene("Room",
                 {{"Bell", R"("EventType": "カウントイベント", "EventExecuteTiming": "クリックされた時",
                                      "CountEventName": "rings", "DelayTime": 0.5)"}});
    r.Start();
    // Start has already run one pass. If this second one added another listener, each tap would
    // count twice and the total would be 4.
    r.controller().ExecuteEvent(*r.controller().ExecuteEventUseCase());
    r.Tap("Bell");
    // The second press comes only two frames into the first one's delay of 0.5 seconds. If it
    // replaced the waiting run instead of adding its own, the count would stop at 1.
    r.h.Frames(2);
    r.Tap("Bell");
    r.h.Step(1.0);
    EXPECT_EQ(r.Count("rings"), 2);
}

// Soon and Late both follow Source, Next follows Late, and Unset names no source. Unset must stay
// at 0 to the end, as an empty chain reference must not match whatever event happens to complete.
TEST(ChainTrigger, EveryChainEventFollowsItsSourceAfterItsOwnDelay) {
    Room r;
    r.WriteScene(
        "Room",
        {{"Source", R"("EventType": "フラグイベント", "EventExecuteTiming": "クリックされた時",
                                        "EventName": "source")"},
         {"Soon", R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                      "chainEvent": {"ref": "Source", "component": "GameEvent"}, "CountEventName": "soon")"},
         {"Late", R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                      "chainEvent": {"ref": "Source", "component": "GameEvent"}, "CountEventName": "late",
                                      "DelayTime": 1)"},
         {"Next", R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                      "chainEvent": {"ref": "Late", "component": "GameEvent"}, "CountEventName": "next")"},
         {"Unset", R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                       "CountEventName": "unset")"}});
    r.Start();
    r.Tap("Source");
    // This frame runs Source itself; its followers are scheduled from its completion, so Soon
    // needs one frame more.
    r.h.Frames(1);
    EXPECT_TRUE(r.store().GetEventFlagValue("source"));
    EXPECT_EQ(r.Count("soon"), 0) << "a chain waits at least a frame, also with no delay";
    r.h.Frames(1);
    EXPECT_EQ(r.Count("soon"), 1);
    EXPECT_EQ(r.Count("late"), 0);
    r.h.Step(1.0);
    EXPECT_EQ(r.Count("late"), 1);
    r.h.Frames(1);
    EXPECT_EQ(r.Count("next"), 1) << "a chained event's completion chains further";
    EXPECT_EQ(r.Count("unset"), 0);
}

TEST(ChainTrigger, FollowersAreFoundByTheTokenTheirSourceHoldsWhenItCompletes) {
    Room r;
    // Builds a whole child object whose name, id and counter are the same, so "Lid" is at once an
    // object, a reference target and a count.
    auto counter = [](const std::string& name) {
        return R"({"name": ")" + name + R"(", "id": ")" + name +
               R"(", "rect": {"size": [80, 80]}, "components": [
            {"type": "GameEvent", "EventType": "カウントイベント", "EventExecuteTiming": "他のイベントから実行",
             "CountEventName": ")" +
               name + R"("}]})";
    };
    // The counter is "after" plus the source's name in lower-case a, so the object AfterLid counts
    // in "afterLid".
    auto follower = [](const std::string& source) {
        return R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                  "chainEvent": {"ref": ")" +
               source + R"(", "component": "GameEvent"}, "CountEventName": "after)" + source + "\"";
    };
    // A code panel never shown, with its two outcomes, and a drawer opened after the scan.
    r.WriteScene(
        "Room",
        {{"", "", "", true,
          R"({"name": "Panel", "active": false, "children": [)" + counter("Correct") + "," +
              counter("Wrong") + "]}"},
         {"", "", "", true,
          R"({"name": "Drawer", "id": "drawer", "active": false, "children": [)" + counter("Lid") + "]}"},
         {"AfterCorrect", follower("Correct")},
         {"AfterWrong", follower("Wrong")},
         {"AfterLid", follower("Lid")},
         {"Open", R"("EventType": "表示ー非表示イベント", "EventExecuteTiming": "他のイベントから実行",
                                      "TargetSceneObject": {"ref": "drawer"}, "DisplayEventProgress": "表示する")"}});
    r.Start();
    EXPECT_EQ(r.event("Panel/Correct").EventToken.size(), 36u) << "a token without ever waking";
    // Followers are matched by token. If two hidden events both held an empty one, completing
    // Correct would also set off the follower of Wrong.
    EXPECT_NE(r.event("Panel/Correct").EventToken, r.event("Panel/Wrong").EventToken);

    // The panel is still inactive here, so the event completes without its object ever having been
    // shown.
    r.Run("Panel/Correct");
    r.h.Frames(2);
    EXPECT_EQ(r.Count("afterCorrect"), 1);
    EXPECT_EQ(r.Count("afterWrong"), 0) << "another hidden event's followers stay put";
    EXPECT_EQ(r.Count("afterLid"), 0);

    r.Run("Open");
    // Without this the run below would only repeat the case of a hidden source. Lid must really be
    // awake, because waking after the scan is the moment at which its token could change and lose
    // its follower.
    ASSERT_TRUE(r.h.FindPath("Canvas/Drawer/Lid")->activeInHierarchy());
    r.Run("Drawer/Lid");
    r.h.Frames(2);
    EXPECT_EQ(r.Count("Lid"), 1);
    EXPECT_EQ(r.Count("afterLid"), 1) << "a source woken after the scan still reaches its followers";
}

// A message event completes when its window closes, not when it opens. Refused asks for 鍵, which
// this room never hands out, so it shows nothing and its follower must stay at 0.
TEST(ChainTrigger, AMessageEventChainsWhenTheWindowClosesAndARefusedOneNever) {
    Room r;
    r.WriteScene(
        "Room",
        {{"Talk", R"("EventType": "メッセージWindowイベント", "EventExecuteTiming": "クリックされた時",
                                      "texts": ["一行目", "二行目"])"},
         {"Refused", R"("EventType": "メッセージWindowイベント", "EventExecuteTiming": "クリックされた時",
                                         "UseItemRestrictedSetting": true,
                                         "ItemIGnitions": [{"ItemName": "鍵", "IGnitionPointItem": "アイテムを持っている"}])"},
         {"AfterTalk",
          R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                           "chainEvent": {"ref": "Talk", "component": "GameEvent"}, "CountEventName": "talked")"},
         {"AfterRefused",
          R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                              "chainEvent": {"ref": "Refused", "component": "GameEvent"},
                                              "CountEventName": "refused")"}});
    r.Start();
    auto& window = r.view<TestMessageWindow>();
    EXPECT_EQ(window.closes, 1) << "the controller closes the window when it wakes";
    // Both are tapped before time moves on, so a wrongly accepted Refused would get its chance to
    // run as well.
    r.Tap("Refused");
    r.Tap("Talk");
    r.h.Step(0.5);
    EXPECT_EQ(window.shown, (std::vector<std::string>{"一行目", "二行目"}));
    EXPECT_EQ(r.Count("talked"), 0);
    window.Close();
    r.h.Frames(1);
    EXPECT_EQ(r.Count("talked"), 1);
    EXPECT_EQ(r.Count("refused"), 0);
}

// The runner is built from the controller's template when the event runs, which is why the test
// looks for it only after the tap and a frame. The two rows come from the scenario asset the room
// writes.
TEST(ChainTrigger, AStoryEventHandsItsScenarioToANewRunnerAndChainsOnItsClose) {
    Room r;
    r.WriteScene(
        "Room",
        {{"Story", R"("EventType": "ADVイベント", "EventExecuteTiming": "クリックされた時",
                                       "advData": {"asset": "assets/Scenario"})"},
         {"After", R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                       "chainEvent": {"ref": "Story", "component": "GameEvent"}, "CountEventName": "after")"}});
    r.Start();
    r.Tap("Story");
    r.h.Frames(1);
    auto* runner = r.h.Find<TestStoryRunner>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject()->transform()->parent(), nullptr) << "made at the scene root";
    EXPECT_EQ(runner->rows.size(), 2u) << "the scenario's rows";
    EXPECT_EQ(runner->audioPlayer, r.h.Find<EscapeGameAudioPlayer>());
    EXPECT_EQ(runner->event.get(), &r.event("Story"));
    // Plays the part of the story's end by handing the event back through the callback the runner
    // was given. The log line appears during this call, while the follower still needs the next
    // frame.
    runner->close(runner->event.get());
    EXPECT_TRUE(r.h.Logged("ADVのチェインイベント発火！！！"));
    r.h.Frames(1);
    EXPECT_EQ(r.Count("after"), 1);
}

// The field accepts several lines, so a line feed can reach the entry, and it must not spoil the
// comparison with 0420.
TEST(InputTrigger, TheEntryWithoutLineFeedsPicksTheCorrectOrFailedEvent) {
    Room r;
    r.WriteScene("Room",
                 {{"Right", R"("EventType": "カウントイベント", "EventExecuteTiming": "他のイベントから実行",
                                       "CountEventName": "right")"},
                  {"Wrong", R"("EventType": "カウントイベント", "EventExecuteTiming": "他のイベントから実行",
                                       "CountEventName": "wrong")"},
                  {"Code", "", "", true, R"({"name": "Code", "id": "code", "rect": {"size": [400, 80]},
            "components": [{"type": "Image"}, {"type": "InputField", "lineType": "MultiLineNewline"},
            {"type": "InputGameEvent", "targetInput": {"ref": "code"}, "正解の言葉": "0420",
             "正解時に実行するEvent": {"ref": "Right", "component": "GameEvent"},
             "不正解時に実行するEvent": {"ref": "Wrong", "component": "GameEvent"}}]})"}});
    r.Start();
    auto* field = r.h.FindPath("Canvas/Code")->GetComponent<gh::InputField>();
    struct Case {
        const char* typed;
        int right, wrong;
    };
    // The counts run on from case to case. An empty entry picks neither event, "0420\n" and "0420"
    // each add one to right, and "0421" adds one to wrong. No frame passes between typing and
    // checking, so the chosen event runs during the typing call.
    for (Case c : {Case{"", 0, 0}, Case{"0420\n", 1, 0}, Case{"0421", 1, 1}, Case{"0420", 2, 1}}) {
        ASSERT_TRUE(gh::Input::TypeText(field, c.typed));
        EXPECT_EQ(r.Count("right"), c.right) << c.typed;
        EXPECT_EQ(r.Count("wrong"), c.wrong) << c.typed;
    }
    EXPECT_TRUE(r.h.Logged("Excute"));
    // Here the line feed stands in the middle, which shows that line feeds are removed throughout
    // and not only at the end.
    ASSERT_TRUE(gh::Input::TypeText(field, "04\n20"));
    EXPECT_EQ(field->text(), "0420") << "the field shows the entry without its line feeds";
    EXPECT_EQ(r.Count("right"), 3);
}

namespace {

// The name can be changed between drops, so a single dragged object plays both the wrong item and
// the right one.
struct DraggedKey : gh::Component, IDraggedItem {
    std::string name = "鍵";
    const std::string& DraggedItemName() const override { return name; }
};

}  // namespace

TEST(ItemDropTrigger, DroppingTheTargetItemOnAnEventRunsIt) {
    Room r;
    r.WriteScene("Room",
                 {{"Door", R"("EventType": "フラグイベント", "EventExecuteTiming": "他のイベントから実行",
                                      "EventName": "unlocked", "TargetItemName": "鍵")",
                   R"({"type": "ItemDropable"},)"}});
    r.Start();
    // A second pass on top of the one in Start; the drop action must still be there once, or a
    // single drop would run the event twice.
    r.controller().ExecuteEvent(*r.controller().ExecuteEventUseCase());
    auto* dropable = r.h.FindPath("Canvas/Door")->GetComponent<ItemDropable>();
    EXPECT_EQ(dropable->DropAction().size(), 1u) << "connected once, however often the room is scanned";

    auto* dragged = gh::GameObject::Create("Dragged")->AddComponent<DraggedKey>();
    gh::PointerEventData data;
    // The drop handler learns what is being dragged from this member, so it has to point at the
    // object that carries the item.
    data.pointerDrag = dragged->gameObject();
    dragged->name = "メモ";
    dropable->OnDrop(data);
    // メモ is not the event's target item, so the flag stays off. The same object renamed to 鍵 sets
    // it within OnDrop, without waiting for a frame.
    EXPECT_FALSE(r.store().GetEventFlagValue("unlocked"));
    dragged->name = "鍵";
    dropable->OnDrop(data);
    EXPECT_TRUE(r.store().GetEventFlagValue("unlocked"));
}
