/*
 * Plays a puzzle of linked dials through taps, saved counters and malformed definitions. Each dial
 * keeps its position in a named counter of the user data store, so the tests read positions from
 * there and pictures from the Image of the dial's target. The first two tests share one puzzle of
 * three gears, whose turn and solved events are separate objects that must be in the same scene.
 * The last test feeds in definitions that break a limit and expects a log line and no counters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/io/Prefs.h"
#include "escape/events/DialGameEvent.h"
#include "tests/escape/play/Room.h"

using namespace room;

namespace {

// Three meshed gears of four positions in a row: a tap turns its gear one way and its neighbours
// the other way. Solved with the marks at 1, 2, 3; a solved puzzle turns no more.
EventObject Gears(const std::string& extraDialFields = "") {
    // The answer also numbers the gear: gear 1 has target g1, counter gear1 and answer 1. Links
    // count from 0 instead, so a link to dial 1 means gear 2. extraDialFields follows the links
    // directly and has to start with a comma.
    auto gear = [&](int answer, const std::string& links) {
        return R"({"target": {"ref": "g)" + std::to_string(answer) +
               R"("}, "positions": 4, "countName": "gear)" + std::to_string(answer) + R"(", "answer": )" +
               std::to_string(answer) + R"(, "links": )" + links + extraDialFields + "}";
    };
    // The outer gears link only to the middle one, while the middle links to both. A tap on an
    // outer gear therefore moves two gears and a tap on the middle moves all three.
    std::string dials = "[" + gear(1, R"([{"dial": 1}])") + "," + gear(2, R"([{"dial": 0}, {"dial": 2}])") +
                        "," + gear(3, R"([{"dial": 1}])") + "]";
    std::string pieces;
    // Each piece begins with a comma because it follows the Puzzle object in the children list.
    for (int i = 1; i <= 3; ++i)
        pieces += R"(, {"name": "G)" + std::to_string(i) + R"(", "id": "g)" + std::to_string(i) +
                  R"(", "position": [)" + std::to_string(i * 100) +
                  R"(, 300], "rect": {"size": [80, 80]}, "components": [{"type": "Image"}]})";
    // The puzzle acts only while the flag "opened" is OFF. Its own solved event sets that flag,
    // and this is what stops further turns once it is solved. The refs Tick and Open resolve to
    // the ids WriteScene gives kTick and kOpen.
    return {"", "", "", true,
            R"({"name": "Clock", "rect": {"size": [10, 10]}, "children": [{"name": "Puzzle", "components": [
                {"type": "DialGameEvent", "dials": )" +
                dials + R"(, "turnEvent": {"ref": "Tick", "component": "GameEvent"},
                 "solvedEvent": {"ref": "Open", "component": "GameEvent"},
                 "UseEventFlagRestrictedSetting": true,
                 "EventFlagIGnitions": [{"EventType": "opened", "EventFlag": "OFF"}]}]})" +
                pieces + "]}"};
}

// Runs only when the puzzle runs it, so its counter is the number of turns carried out.
const EventObject kTick{"Tick",
                        R"("EventType": "カウントイベント", "EventExecuteTiming": "他のイベントから実行",
                                    "CountEventName": "ticks")"};
const EventObject kOpen{"Open",
                        R"("EventType": "フラグイベント", "EventExecuteTiming": "他のイベントから実行",
                                    "EventName": "opened")"};

std::vector<int32_t> Positions(Room& r) { return {r.Count("gear1"), r.Count("gear2"), r.Count("gear3")}; }

}  // namespace

// Positions wrap at four in both directions. The first tap on G1 takes gear 1 from 0 to 1 and gear
// 2 from 0 back to 3; the later tap on G2 takes 2 3 3 to 1 0 2. The tenth tap reaches 1 2 3 and
// opens, and the eleventh must leave everything as it was.
TEST(Dials, ATapTurnsItsDialAndTheMeshedOnesUntilEveryDialStandsAtItsAnswer) {
    Room r;
    r.WriteScene("Room", {kTick, kOpen, Gears()});
    r.Start();
    struct Case {
        const char* gear;
        std::vector<int32_t> after;
        bool opened;
    };
    // From 0 0 0 to 1 2 3: gear 1 once, gear 3 three times, then the middle alone (all three
    // once) twice.
    for (const Case& c :
         {Case{"G1", {1, 3, 0}, false}, Case{"G3", {1, 2, 1}, false}, Case{"G3", {1, 1, 2}, false},
          Case{"G3", {1, 0, 3}, false}, Case{"G1", {2, 3, 3}, false}, Case{"G2", {1, 0, 2}, false},
          Case{"G3", {1, 3, 3}, false}, Case{"G1", {2, 2, 3}, false}, Case{"G2", {1, 3, 2}, false},
          Case{"G3", {1, 2, 3}, true}, Case{"G2", {1, 2, 3}, true}}) {
        r.Tap(std::string("Clock/") + c.gear);
        r.h.Frames(2);
        EXPECT_EQ(Positions(r), c.after) << c.gear;
        EXPECT_EQ(r.store().GetEventFlagValue("opened"), c.opened) << c.gear;
    }
    EXPECT_EQ(r.Count("ticks"), 10) << "every turn, not the refused one";
    // The last counter is already in the saved data although the test never asks for a save.
    EXPECT_TRUE(r.h.Prefs("EscapeGameSaveData").find(R"({"countEventType":"gear3","count":3})") !=
                std::string::npos)
        << "kept at once";
}

TEST(Dials, EachDialShowsThePictureOfItsKeptPositionWrappedIntoItsTurn) {
    Room r;
    r.WriteScene("Room", {kTick, kOpen, Gears()});
    // The save has to be in place before Start, so that the puzzle comes up with these counters.
    // All three lie outside 0 to 3: -1 wraps to 3, 2147483647 leaves 3 when divided by 4, and 6
    // leaves 2.
    gh::Prefs::SetString(
        "EscapeGameSaveData",
        R"({"items":[],"eventFlags":[],"countEvents":[{"countEventType":"gear1","count":-1},)"
        R"({"countEventType":"gear2","count":2147483647},{"countEventType":"gear3","count":6}],)"
        R"("userOrderEvents":[],"transitionScenes":[]})");
    r.Start();
    auto* puzzle = r.h.FindPath("Canvas/Clock/Puzzle")->GetComponent<DialGameEvent>();
    // Sprite names carry the gear and the position, so the name on show tells both: g2_3 is gear 2
    // at position 3.
    for (size_t i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            puzzle->dials[i].sprites.push_back(
                gh::Sprite::Make("g" + std::to_string(i + 1) + "_" + std::to_string(k), {80, 80}));
    // The pictures were added after the first pass, so another pass is run by hand before they are
    // read.
    r.controller().ExecuteEvent(*r.controller().ExecuteEventUseCase());
    auto shown = [&](const char* gear) {
        return r.h.FindPath(std::string("Canvas/Clock/") + gear)->GetComponent<gh::Image>()->sprite->name;
    };
    EXPECT_EQ(shown("G1"), "g1_3");
    EXPECT_EQ(shown("G2"), "g2_3");
    EXPECT_EQ(shown("G3"), "g3_2");
    r.Tap("Clock/G2");
    r.h.Frames(2);
    // The turn starts from the wrapped positions 3 3 2: gear 2 goes on to 0, and its neighbours go
    // back to 2 and 1. Adding one to the raw 2147483647 would overflow, so wrapping has to come
    // first.
    EXPECT_EQ(Positions(r), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(shown("G1"), "g1_2");
    EXPECT_EQ(shown("G2"), "g2_0");
    // This changes the counter behind the puzzle's back, with no tap, so only a later pass can
    // bring the picture into line.
    r.store().SetEventCount("gear2", 3);
    r.h.Step(1.1);
    EXPECT_EQ(shown("G2"), "g2_3") << "the update pass follows a counter set by another event";
}

TEST(Dials, AShapeOutOfBoundsIsLoggedAndItsDialsTurnNothing) {
    auto dials = [](const std::string& list) {
        return EventObject{"", "", "", true,
                           R"({"name": "Bad", "children": [{"name": "Puzzle", "components": [
            {"type": "DialGameEvent", "dials": )" +
                               list + R"(}]}, {"name": "Knob", "id": "knob",
            "rect": {"size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})"};
    };
    auto many = [](int n, const std::string& dial) {
        std::string out = "[";
        for (int i = 0; i < n; ++i) {
            std::string d = dial;
            // Only the first # of each copy becomes its index, and a dial without one would make
            // replace throw. In the nested call for links the inner marks are already filled in,
            // so the outer call finds the one in the counter name.
            d.replace(d.find("#"), 1, std::to_string(i));
            out += (i ? "," : "") + d;
        }
        return out + "]";
    };
    // A real picture is needed so that the sprite "a" in the last case can load and be counted.
    std::ifstream png(gh::test::Harness::SampleContent() / "images/escape/next.png", std::ios::binary);
    const std::string picture((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    // Left open after "positions": each case adds the number, any further fields and the closing
    // brace.
    const std::string knob = R"({"target": {"ref": "knob"}, "countName": "c#", "positions": )";
    struct Case {
        std::string list;
        const char* logged;
    };
    // The numeric cases sit one step past a limit: 13 dials, 1 and 61 positions, and answer 4
    // where four positions allow 0 to 3. The case with twelve links also has a dial linking to
    // itself, yet the message about their number is the one that must appear.
    for (const Case& c : std::vector<Case>{
             {"[]", "0 dials, 1 to 12 are allowed"},
             {many(13, knob + "4}"), "13 dials, 1 to 12 are allowed"},
             {many(1, knob + "1}"), "dial 0 has 1 positions, 2 to 60 are allowed"},
             {many(1, knob + "61}"), "dial 0 has 61 positions, 2 to 60 are allowed"},
             {many(1, knob + "4, \"answer\": 4}"), "dial 0 has the answer 4 outside its turn"},
             {many(1, knob + "4, \"links\": [{\"dial\": 0}]}"),
              "dial 0 links to dial 0, which is not another"},
             {many(2, knob + "4, \"links\": [{\"dial\": 2}]}"),
              "dial 0 links to dial 2, which is not another"},
             {many(1, knob + "4, \"links\": " + many(12, "{\"dial\": #}") + "}"),
              "dial 0 has more than 11 links"},
             {R"([{"target": {"ref": "knob"}, "positions": 4}])", "dial 0 names no counter"},
             {R"([{"target": {"ref": "knob"}, "positions": 4, "countName": "c"},
                  {"target": {"ref": "knob"}, "positions": 4, "countName": "c"}])",
              "dial 1 shares its counter c"},
             {R"([{"target": {"ref": "knob"}, "positions": 3, "countName": "c", "sprites": ["a", "a"]}])",
              "dial 0 has 2 pictures for 3 positions"}}) {
        // A fresh room for each case keeps one case's log lines and counters from satisfying the
        // next.
        Room r;
        r.h.Write("images/a.png", picture);
        r.WriteScene("Room", {dials(c.list)});
        r.Start();
        EXPECT_TRUE(r.h.Logged(std::string(c.logged))) << c.list;
        EXPECT_TRUE(r.h.Logged("its dials turn nothing")) << c.list;
        r.Tap("Bad/Knob");
        r.h.Frames(2);
        EXPECT_EQ(r.store().CountEvents().size(), 0u) << c.list;
    }
}
