/*
 * Drives the message window through real rooms: an event shows lines that type themselves out,
 * presses complete or advance them, and closing the window lets a chained event set a flag. The
 * tests watch three things, namely the label's text, whether the window is open, and the flag in
 * the user data store. Typing and chaining both need frames to pass, so the number of frames run
 * between a press and a check matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "escape/events/ExcuteGameEventUseCase.h"
#include "escape/events/GameEvent.h"
#include "tests/escape/view/ViewRoom.h"

using namespace viewroom;

namespace {

std::string Label(ViewRoom& r) { return r.Path("Escape/UI/Message/Line")->GetComponent<gh::Text>()->text; }
bool Open(ViewRoom& r) { return r.Path("Escape/UI/Message")->activeSelf(); }

// A note pressed in the room shows `texts`; its chain sets the flag "read".
void StartRoom(ViewRoom& r, const std::string& texts) {
    // `texts` is pasted in as a JSON array, so "[]" gives a message without lines. The second
    // object waits for the Note's event to finish and then turns the flag on, which makes the flag
    // the sign that the message is over.
    r.WriteRoom("Hall", {{"Note", R"({"type": "Image"}, {"type": "Button"}, {"type": "GameEvent",
        "EventType": "メッセージWindowイベント", "EventExecuteTiming": "クリックされた時", "texts": )" +
                                      texts + "}"},
                         {"Read", R"({"type": "Image"}, {"type": "Button"}, {"type": "GameEvent",
        "EventType": "フラグイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
        "chainEvent": {"ref": "Note", "component": "GameEvent"}, "EventName": "read", "EventFlag": "ON"})",
                          200}});
    r.Start("Hall");
    EXPECT_FALSE(Open(r)) << "the controller closes the window when it wakes";
    r.Tap("Canvas/Note");
    r.h.Frames(1);
}

// Runs two frames before looking, so that a chain has time to set the flag. Calling it also moves
// any typing on by those frames.
bool Read(ViewRoom& r) {
    r.h.Frames(2);
    return r.store().GetEventFlagValue("read");
}

}  // namespace

TEST(MessageWindow, EachPressCompletesTheTypingLineOrStartsTheNextAndTheLastOneCloses) {
    ViewRoom r;
    StartRoom(r, R"(["港の夜。", "灯台が見える。", "行こう。"])");
    ASSERT_TRUE(Open(r));
    r.h.Frames(2);
    // The line has 4 units, 0.2 seconds at the 0.05 seconds per unit that the interval test below
    // relies on; the frames run so far must stay under that.
    EXPECT_NE(Label(r), "港の夜。") << "still typing";

    const std::vector<std::string> lines = {"港の夜。", "灯台が見える。", "行こう。"};
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line is already typing when the loop starts, so it takes one press and the
        // other two take two each. After these five presses, the sixth closes the window.
        if (i > 0) {
            r.Tap("Escape/UI/Message");  // starts the next line
            r.h.Frames(2);
            EXPECT_NE(Label(r), lines[i]);
        }
        r.Tap("Escape/UI/Message");  // completes it
        r.h.Frames(2);
        EXPECT_EQ(Label(r), lines[i]);
        EXPECT_TRUE(Open(r));
        EXPECT_FALSE(Read(r)) << "no chain before the window closes";
    }
    r.Tap("Escape/UI/Message");
    EXPECT_FALSE(Open(r));
    EXPECT_EQ(Label(r), "");
    EXPECT_TRUE(Read(r)) << "closing runs the chain";
}

TEST(MessageWindow, AnEmptyMessageClosesAtOnceAndChains) {
    ViewRoom r;
    StartRoom(r, "[]");
    // The press on the Note has been handled by now, so the window must be closed again without a
    // press on it.
    EXPECT_FALSE(Open(r));
    EXPECT_TRUE(Read(r));
}

TEST(MessageWindow, ALineTypesOneCharacterPerIntervalCountedInSixteenBitUnits) {
    ViewRoom r;
    r.WriteRoom("Hall", {});
    r.Start("Hall");
    r.message().Show();
    // 18 characters of the basic plane and one that takes two units: 20 units, 1 second.
    TextAnimation& typing = *r.message().textAnimation;
    // At 0.05 seconds per unit, 0.52 seconds give 10 units. A total of 0.96 gives 19, which falls
    // inside the last character's pair, so 18 characters show. A total of 1.01 passes the 20 units
    // and ends the line.
    typing.SetNextLine("一二三四五六七八九十一二三四五六七八𩸽");
    r.h.Step(0.52);
    EXPECT_EQ(Label(r), "一二三四五六七八九十");
    r.h.Step(0.44);
    EXPECT_EQ(Label(r), "一二三四五六七八九十一二三四五六七八") << "19 units: the pair is not split";
    EXPECT_FALSE(typing.IsCompleteDisplayText());
    r.h.Step(0.05);
    EXPECT_EQ(Label(r), "一二三四五六七八九十一二三四五六七八𩸽");
    EXPECT_TRUE(typing.IsCompleteDisplayText());
}

TEST(MessageWindow, ClosingWhileALineTypesCompletesItAndKeepsTheWindowOpen) {
    ViewRoom r;
    StartRoom(r, R"(["長い長い長い長い一行。"])");
    // Close behaves like a press here: while the line types, it completes it, and the second call,
    // with no line left, closes the window.
    r.message().Close();
    r.h.Frames(2);
    EXPECT_TRUE(Open(r));
    EXPECT_EQ(Label(r), "長い長い長い長い一行。");
    r.message().Close();
    EXPECT_FALSE(Open(r));
    EXPECT_TRUE(Read(r));
}

TEST(MessageWindow, AMessageThatReplacesOneStillShownEndsItSoBothChainsRun) {
    ViewRoom r;
    auto message = [](const std::string& texts) {
        return R"({"type": "Image"}, {"type": "Button"}, {"type": "GameEvent",
            "EventType": "メッセージWindowイベント", "EventExecuteTiming": "他のイベントから実行", "texts": )" +
               texts + "}";
    };
    auto chain = [](const std::string& source, const std::string& flag) {
        return R"({"type": "Image"}, {"type": "Button"}, {"type": "GameEvent",
            "EventType": "フラグイベント", "EventExecuteTiming": "指定のイベントが実行完了した時",
            "chainEvent": {"ref": ")" +
               source + R"(", "component": "GameEvent"}, "EventName": ")" + flag + R"(", "EventFlag": "ON"})";
    };
    // Both messages use the timing for being run from other events, so the test starts them
    // itself. Each has its own chained flag, which shows which of the two has ended.
    r.WriteRoom("Hall", {{"Note", message(R"(["港の夜。", "灯台が見える。"])")},
                         {"Read", chain("Note", "read"), 200},
                         {"Sign", message(R"(["閉店"])"), -200},
                         {"SignRead", chain("Sign", "signRead"), 400}});
    r.Start("Hall");
    // ExcuteEvent is reached through the concrete class, so the cast holds as long as the
    // controller runs its events through an ExcuteGameEventUseCase.
    auto* events = static_cast<ExcuteGameEventUseCase*>(r.controller().ExecuteEventUseCase());
    auto flag = [&](const std::string& name) { return r.store().GetEventFlagValue(name); };

    events->ExcuteEvent(*r.Path("Canvas/Note")->GetComponent<GameEvent>());
    r.h.Frames(2);
    ASSERT_TRUE(Open(r));
    // The Note's first line is still up and its second has not been shown. Starting the Sign now
    // must finish the Note's event without any press.
    events->ExcuteEvent(*r.Path("Canvas/Sign")->GetComponent<GameEvent>());
    r.h.Frames(2);
    EXPECT_TRUE(Open(r));
    EXPECT_TRUE(flag("read")) << "the replaced message is over, so its event chains";
    EXPECT_FALSE(flag("signRead"));

    // How many presses are needed depends on whether 閉店, just 2 units long, has finished typing by
    // now. The limit of 6 ends the loop if the window fails to close, and the check after it then
    // reports that.
    for (int press = 0; press < 6 && Open(r); ++press) {
        r.Tap("Escape/UI/Message");
        r.h.Frames(2);
        // The press that closes the window may already have let the Sign's chain run within the
        // two frames, so these checks hold just while it is open.
        if (Open(r)) {
            EXPECT_FALSE(flag("signRead")) << "no chain before the window closes";
            EXPECT_NE(Label(r), "灯台が見える。") << "the replaced message's lines are not read on";
        }
    }
    EXPECT_FALSE(Open(r));
    r.h.Frames(2);
    EXPECT_TRUE(flag("signRead"));
}
