/*
 * Plays small rooms through the test harness and checks when their events run: at scene load, in
 * the update pass that repeats each second, and after a button event. A test writes its scenes
 * first, starts the room, then moves time on by seconds or frames and reads counters and flags
 * back from the progress store. The scan that collects a scene's events ties these together,
 * because an event that was inactive at the scan, or whose scene has gone, takes no part.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/escape/play/Room.h"

using namespace room;

namespace {

// Fields of one event without the enclosing braces. It adds 1 to "tick" whenever an update pass
// reaches it, so the count tells how many passes have run.
const char* kTicker =
    R"("EventType": "カウントイベント", "EventExecuteTiming": "Update実行", "CountEventName": "tick")";

}  // namespace

TEST(EventPasses, UpdateEventsRunEverySecondAndAfterEachPassAndButtonEvent) {
    Room r;
    r.WriteScene("Room",
                 {{"Ticker", kTicker},
                  {"Button", R"("EventType": "フラグイベント", "EventExecuteTiming": "クリックされた時",
                                        "EventName": "pressed")"}});
    r.Start();
    EXPECT_EQ(r.Count("tick"), 1) << "the scene-load pass ends with an update pass";
    // The steps stop on either side of the whole seconds: 0.9 is short of the first, 1.1 is past
    // it, and 2.1 is past the second, so the count goes 1, 2, 3.
    r.h.Step(0.9);
    EXPECT_EQ(r.Count("tick"), 1);
    r.h.Step(0.2);
    EXPECT_EQ(r.Count("tick"), 2);
    r.h.Step(1.0);
    EXPECT_EQ(r.Count("tick"), 3);

    // About 2.1 seconds have gone by, so the next timed pass is not yet due. The fourth tick one
    // frame later can therefore come only from the button event.
    r.Tap("Button");
    EXPECT_EQ(r.Count("tick"), 3) << "a button event never acts within the press";
    r.h.Frames(1);
    EXPECT_TRUE(r.store().GetEventFlagValue("pressed"));
    EXPECT_EQ(r.Count("tick"), 4) << "a button-fired event is followed by an update pass";
}

TEST(EventPasses, SceneLoadEventsRunOnceBeforeTheUpdatePassOrAfterTheirDelayJudgedThen) {
    Room r;
    r.WriteScene("Room",
                 {{"Now", R"("EventType": "カウントイベント", "EventExecuteTiming": "シーン読み込み時",
                                     "CountEventName": "now")"},
                  {"Later", R"("EventType": "カウントイベント", "EventExecuteTiming": "シーン読み込み時",
                                       "CountEventName": "later", "DelayTime": 1,
                                       "UseEventFlagRestrictedSetting": true,
                                       "EventFlagIGnitions": [{"EventType": "ready", "EventFlag": "ON"}])"},
                  {"SeesNow", R"("EventType": "フラグイベント", "EventExecuteTiming": "Update実行",
                                         "EventName": "sawNow", "UseCountEventRestrictedSetting": true,
                                         "CountEventIGnitions": [{"CountEventName": "now", "CountEventValue": 1,
                                                                   "CountEventJudge": "等しい"}])"}});
    r.Start();
    EXPECT_EQ(r.Count("now"), 1);
    EXPECT_TRUE(r.store().GetEventFlagValue("sawNow")) << "acted before the first update pass";
    // The flag goes on only after the load pass has scheduled "later". Had the condition been
    // judged at scheduling time, the count would stay 0.
    r.store().SetEventFlag({"ready", true});
    EXPECT_EQ(r.Count("later"), 0);
    r.h.Step(1.0);
    EXPECT_EQ(r.Count("later"), 1) << "judged when the delay ran out, not when it was scheduled";
    r.h.Step(3.0);
    EXPECT_EQ(r.Count("now"), 1);
    EXPECT_EQ(r.Count("later"), 1);
}

TEST(EventPasses, ALaterLoadIsPassedByTheSceneLoadedHandlerAndDropsPendingDelays) {
    Room r;
    r.WriteScene("Room",
                 {{"Slow", R"("EventType": "アイテムイベント", "EventExecuteTiming": "クリックされた時",
                                      "ItemName": "鍵", "DelayTime": 2)"}});
    r.WriteScene("Attic",
                 {{"Arrive", R"("EventType": "カウントイベント", "EventExecuteTiming": "シーン読み込み時",
                                        "CountEventName": "arrived")"}},
                 false);
    r.Start();
    // With an item selected, the tap leaves two things waiting: the item event with its 2 second
    // delay and the clearing of the selection.
    r.controller().SelectItem("メモ");
    r.Tap("Slow");
    gh::SceneManager::LoadScene("Attic");
    r.h.Frames(1);
    EXPECT_EQ(r.Count("arrived"), 1) << "the controller's scene-loaded handler ran the new room's pass";
    EXPECT_EQ(r.view<TestScreenEffect>().calls, (std::vector<std::string>{"TerminateScreenEffect"}));
    // The escape canvas is still there after the load, so its camera has to be the new room's. The
    // scene name checked below proves that the camera found is Attic's.
    auto* canvas = r.h.FindPath("Escape/EscapeCanvas")->GetComponent<gh::Canvas>();
    EXPECT_EQ(canvas->worldCamera.get(), r.h.FindPath("Main Camera")->GetComponent<gh::Camera>());
    EXPECT_EQ(r.h.FindPath("Main Camera")->scene()->name, "Attic");
    // Three seconds outlast both waiting actions, so either one would have shown its effect by now
    // had it survived the load.
    r.h.Step(3.0);
    EXPECT_FALSE(r.store().InPossessionItem("鍵")) << "the pending event went with its scene";
    EXPECT_EQ(r.controller().ItemSelection()->SelectedItem(), "メモ") << "and so did the pending deselection";
    EXPECT_EQ(r.Count("arrived"), 1);
}

TEST(EventPasses, AFailingEventStopsOnlyItsOwnPass) {
    Room r;
    // The order matters: the failing event stands between the two counters, so "tick" shows that a
    // pass began and "after" would show that it got past the failure.
    r.WriteScene("Room", {{"Before", kTicker},
                          {"Broken",
                           R"("EventType": "指定順番イベントの答え合わせ", "EventExecuteTiming": "Update実行",
                                        "TargetOrderEventName": "無い順番")"},
                          {"After", R"("EventType": "カウントイベント", "EventExecuteTiming": "Update実行",
                                       "CountEventName": "after")"}});
    r.Start();
    EXPECT_TRUE(r.h.Logged("答え合わせの対象順番イベントが存在しません：無い順番"));
    EXPECT_EQ(r.Count("after"), 0) << "the pass stopped at the failing event";
    // The load gave one tick and 2.1 seconds add two more passes, which makes 3 although each pass
    // fails midway.
    r.h.Step(2.1);
    EXPECT_EQ(r.Count("tick"), 3) << "the update loop goes on";
}

TEST(EventPasses, EventsInactiveAtTheScanTakePartInNothingUntilTheNextScan) {
    Room r;
    r.WriteScene("Room",
                 {{"Hidden", kTicker, "", false},
                  {"Show", R"("EventType": "表示ー非表示イベント", "EventExecuteTiming": "クリックされた時",
                                      "TargetSceneObject": {"ref": "Hidden"}, "DisplayEventProgress": "表示する")"}});
    r.Start();
    r.Tap("Show");
    // This covers the pass that follows the button event and a timed one. Both leave the ticker
    // out although it is visible by then.
    r.h.Step(1.1);
    EXPECT_TRUE(r.h.FindPath("Canvas/Hidden")->activeInHierarchy());
    EXPECT_EQ(r.Count("tick"), 0);
}

TEST(EventPasses, EventsTakeAFreshTokenAndAPlainButtonOnEveryLoad) {
    Room r;
    r.WriteScene("Room", {{"Ticker", kTicker}});
    r.Start();
    // The token is copied into a string because the reload replaces the event object that holds
    // it.
    std::string token = r.event("Ticker").EventToken;
    EXPECT_EQ(token.size(), 36u);
    EXPECT_EQ(r.event("Ticker").Button()->transition, gh::Transition::None);
    gh::SceneManager::LoadScene("Room");
    r.h.Frames(2);
    EXPECT_NE(r.event("Ticker").EventToken, token);
}
