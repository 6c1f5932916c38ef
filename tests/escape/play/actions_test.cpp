#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/escape/play/Room.h"

using namespace room;

namespace {

// Shared fields of the check: when its judge is met it turns the flag on and adds the item. The
// judge is left out here and appended by each case, which is why that text begins with a comma.
const char* kAnswerCheck =
    R"("EventType": "指定順番イベントの答え合わせ", "EventExecuteTiming": "他のイベントから実行",
    "TargetOrderEventName": "宝箱の順番", "TargetOrderFlagName": "opened", "TargetOrderEventFlag": "ON",
    "TargetOrderItemName": "宝石", "TargetOrderItemEventProgress": "増やす")";

}  // namespace

// The judge 正解の時 applies when the keys equal the answer, 不正解の時 when they differ, and neither
// applies when no key was entered. The whole ordered sequence counts: 青, 赤, 緑 has the right keys
// in the wrong order, and 赤, 青, 緑, 赤 begins correctly, yet both are wrong answers.
TEST(AnswerCheck, AppliesItsConsequenceWhenTheResultMatchesItsJudgeAndAlwaysChains) {
    struct Case {
        std::vector<std::string> entered;  // empty: no key was entered
        const char* judge;
        bool applies;
    };
    // Must stay equal to the orders of 宝箱の順番 that the Room constructor writes.
    const std::vector<std::string> answer = {"赤", "青", "緑"};
    const std::vector<Case> cases = {
        {answer, "正解の時", true},
        {answer, "不正解の時", false},
        {{"青", "赤", "緑"}, "正解の時", false},
        {{"青", "赤", "緑"}, "不正解の時", true},
        {{"赤", "青", "緑", "赤"}, "不正解の時", true},
        {{"赤", "青"}, "正解の時", false},
        {{}, "正解の時", false},
        {{}, "不正解の時", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.judge) + " after " + std::to_string(c.entered.size()) + " keys");
        Room r;
        r.WriteScene(
            "Room",
            {{"Check", kAnswerCheck + std::string(R"(, "OrderEventJudge": ")") + c.judge + "\""},
             {"After",
              R"("EventType": "カウントイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
                                           "chainEvent": {"ref": "Check", "component": "GameEvent"}, "CountEventName": "after")"}});
        r.Start();
        for (auto& key : c.entered) r.store().AddUserOrderEvent("宝箱の順番", key);
        r.Run("Check");
        EXPECT_EQ(r.store().GetEventFlagValue("opened"), c.applies);
        EXPECT_EQ(r.store().InPossessionItem("宝石"), c.applies);
        // Gives the chained event a pass to run in before its count is read. It is expected to run
        // once even where the check applied nothing.
        r.h.Frames(1);
        EXPECT_EQ(r.Count("after"), 1);
        // Without keys there may be no sequence to dereference.
        if (!c.entered.empty()) {
            EXPECT_EQ(r.store().GetUserOrderEvent("宝箱の順番")->orders, c.entered)
                << "the check keeps the keys";
        }
    }
}

TEST(EventActions, ProgressChangesOfEveryKind) {
    Room r;
    // Give and Up leave out their progress field and rely on its default, which adds. Only the
    // reducing and zeroing events spell theirs out.
    r.WriteScene(
        "Room",
        {
            {"Give",
             R"("EventType": "アイテムイベント", "EventExecuteTiming": "他のイベントから実行", "ItemName": "鍵")"},
            {"Take",
             R"("EventType": "アイテムイベント", "EventExecuteTiming": "他のイベントから実行", "ItemName": "鍵",
                    "ItemEventProgress": "減らす")"},
            {"Up",
             R"("EventType": "カウントイベント", "EventExecuteTiming": "他のイベントから実行", "CountEventName": "n")"},
            {"Down",
             R"("EventType": "カウントイベント", "EventExecuteTiming": "他のイベントから実行", "CountEventName": "n",
                    "CountEventProgress": "減らす")"},
            {"Zero",
             R"("EventType": "カウントイベント", "EventExecuteTiming": "他のイベントから実行", "CountEventName": "n",
                    "CountEventProgress": "初期値0にする")"},
            {"FlagOff",
             R"("EventType": "フラグイベント", "EventExecuteTiming": "他のイベントから実行", "EventName": "f",
                       "EventFlag": "OFF")"},
            {"Key", R"("EventType": "指定順番イベントを追加", "EventExecuteTiming": "他のイベントから実行",
                   "AddOrderEventName": "box", "AddOrderString": "赤")"},
            {"Reset",
             R"("EventType": "指定順番イベントをリセット", "EventExecuteTiming": "他のイベントから実行",
                     "ResetOrderEventName": "box")"},
            {"Unlock", R"("EventType": "ステージ遷移先追加", "EventExecuteTiming": "他のイベントから実行",
                      "AddTransitionSceneName": "屋根裏")"},
        });
    r.Start();
    std::vector<std::string> given;
    // Called for gains only: Take runs after both Gives and adds nothing to the list.
    r.controller().SetGetItemAction([&](const IItemVO& item) { given.push_back(item.ItemName()); });
    // Two Gives and one Take leave one 鍵, so Take removes a single copy and not all of that name.
    // Up, Up, Down leaves n at 1. Key runs twice and stores 赤 twice, since repeated keys are kept.
    for (const char* name : {"Give", "Give", "Take", "Up", "Up", "Down", "FlagOff", "Key", "Key", "Unlock"})
        r.Run(name);
    EXPECT_EQ(given, (std::vector<std::string>{"鍵", "鍵"}));
    EXPECT_EQ(r.store().Items().size(), 1u);
    EXPECT_EQ(r.Count("n"), 1);
    EXPECT_EQ(r.store().GetUserOrderEvent("box")->orders, (std::vector<std::string>{"赤", "赤"}));
    EXPECT_TRUE(r.h.FindPath("Escape/EscapeCanvas/Bar")->activeSelf()) << "unlocking shows the bar";
    // Zero and Reset differ in what remains: the count stays as an entry holding 0, while the key
    // sequence is removed altogether and its lookup gives null.
    r.Run("Zero");
    r.Run("Reset");
    EXPECT_EQ(r.Count("n"), 0);
    EXPECT_EQ(r.store().GetUserOrderEvent("box"), nullptr);
    // Compares the whole text, so the order of the fields matters too. A flag turned off is stored
    // as an entry with isOn false, not left out.
    EXPECT_EQ(
        r.store().UserVO().ToJson(),
        R"({"items":[{"itemName":"鍵"}],"eventFlags":[{"eventType":"f","isOn":false}],)"
        R"("countEvents":[{"countEventType":"n","count":0}],"userOrderEvents":[],"transitionScenes":["屋根裏"]})");
    // The test asks for no save, so running the events must itself have brought the stored record
    // up to date.
    EXPECT_EQ(gh::Prefs::GetString("EscapeGameSaveData"), r.store().UserVO().ToJson());
}

TEST(EventActions, ViewsSoundsAndScenes) {
    Room r;
    r.WriteScene(
        "Room",
        {
            {"Hide", R"("EventType": "表示ー非表示イベント", "EventExecuteTiming": "他のイベントから実行",
                    "DisplayEventProgress": "非表示にする")"},
            {"Dark",
             R"("EventType": "スクリーンエフェクトイベント", "EventExecuteTiming": "他のイベントから実行",
                    "ScreenEffect": "画面暗転")"},
            {"Block",
             R"("EventType": "スクリーンエフェクトイベント", "EventExecuteTiming": "他のイベントから実行",
                     "ScreenEffect": "画面操作不能にする")"},
            {"ShowItems",
             R"("EventType": "アイテム欄の表示ー非表示切り替え", "EventExecuteTiming": "他のイベントから実行")"},
            {"HideBar",
             R"("EventType": "ステージ遷移欄の表示ー非表示切り替え", "EventExecuteTiming": "他のイベントから実行",
                       "SceneTransitionWinodwEvent": "シーン遷移欄を非表示にする")"},
            {"Picture",
             R"("EventType": "イメージ切り替えイベント", "EventExecuteTiming": "他のイベントから実行",
                       "TargetImage": {"ref": "Picture"})",
             R"({"type": "Image"},)"},
            {"Go",
             R"("EventType": "シーン遷移イベント", "EventExecuteTiming": "他のイベントから実行", "SceneName": "Attic")"},
        });
    // Go needs a scene file to load. This one has no events and no controller, and afterwards the
    // test asks only for the name of the active scene.
    r.WriteScene("Attic", {}, false);
    r.Start();
    // The bar starts inactive, so it is switched on first; otherwise the check after HideBar would
    // pass without the event doing anything.
    r.h.FindPath("Escape/EscapeCanvas/Bar")->SetActive(true);
    for (const char* name : {"Hide", "Dark", "Block", "ShowItems", "HideBar"}) r.Run(name);
    EXPECT_FALSE(r.h.FindPath("Canvas/Hide")->activeSelf()) << "no target: the event's own object";
    // The list is compared whole and in run order, so it also shows that no other effect call was
    // made since the scene loaded.
    EXPECT_EQ(r.view<TestScreenEffect>().calls, (std::vector<std::string>{"BlackOut", "BlockRaycasts"}));
    EXPECT_EQ(r.view<TestItemWindow>().calls, (std::vector<std::string>{"Hide", "Show"}));
    EXPECT_FALSE(r.h.FindPath("Escape/EscapeCanvas/Bar")->activeSelf());
    // The JSON names only the target image; the sprite is set from code before the run, which then
    // has to copy it to the Image component.
    r.event("Picture").ChangeSprite = gh::Sprite::Make("open", {80, 80});
    r.Run("Picture");
    EXPECT_EQ(r.h.FindPath("Canvas/Picture")->GetComponent<gh::Image>()->sprite->name, "open");
    r.Run("Go");
    // The scene change is looked at after a frame, as it need not be complete when Run returns.
    r.h.Frames(1);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "Attic");
}

TEST(EventActions, ValuesOutsideTheirEnumerationRaiseTheirMessages) {
    Room r;
    // The event type is left out because each case sets it. The name 寒さ is there for the last
    // case, whose message carries the count's name where the others show the value 9 or none.
    r.WriteScene("Room",
                 {{"E", R"("EventExecuteTiming": "他のイベントから実行", "CountEventName": "寒さ")"}});
    r.Start();
    GameEvent& e = r.event("E");
    struct Case {
        std::function<void()> set;
        const char* message;
    };
    // All cases change the same event. Bad values from earlier cases stay in their fields, which
    // does no harm because each event type reads its own field.
    std::vector<Case> cases = {
        {[&] {
             e.EventType = EventType::スクリーンエフェクトイベント,
             e.ScreenEffect = static_cast<ScreenEffectName>(9);
         },
         "想定されない型です。"},
        {[&] {
             e.EventType = EventType::BGMイベント, e.BGMAudioCommandType = static_cast<AudioCommandType>(9);
         },
         "未定義の値です:9"},
        {[&] {
             e.EventType = EventType::表示ー非表示イベント,
             e.DisplayEventProgress = static_cast<DisplayEventProgress>(9);
         },
         "想定されない形式です:9"},
        {[&] {
             e.EventType = EventType::アイテムイベント,
             e.ItemEventProgress = static_cast<ItemEventProgress>(9);
         },
         "想定されない形式です:9"},
        {[&] {
             e.EventType = EventType::カウントイベント,
             e.CountEventProgress = static_cast<CountEventProgress>(9);
         },
         "想定されない形式です:寒さ"},
    };
    for (auto& c : cases) {
        c.set();
        // Only ContentError is caught, so any other exception ends the test as a failure.
        // ADD_FAILURE records a missing error and lets the remaining cases run.
        try {
            r.Run("E");
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const gh::ContentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Unlike a bad value in a field, a bad type is passed over in silence, even with the earlier
    // bad values still set.
    e.EventType = static_cast<EventType>(40);
    EXPECT_NO_THROW(r.Run("E")) << "an unknown event type does nothing";
}
