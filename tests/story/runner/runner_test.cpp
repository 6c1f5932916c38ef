/*
 * Plays short lists of scenario rows on a full story screen and checks what comes out: counters,
 * sounds, the closing callback, the screen's alpha and its removal. The fixture starts the room
 * first; Play then makes a screen whose rows run inside Initialize up to the first one that waits,
 * so a test can check results before any time passes. After that the harness moves time on with
 * Step or Frames, and taps on the screen, skip and choice buttons steer the rows. The counters
 * live in the room's controller and outlast a screen. Parsing of wait lengths is tested apart,
 * without a screen.
 */
#include <gtest/gtest.h>

#include "engine/media/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "story/runner/StubHideSkipButtonModule.h"
#include "story/scenario/ScenarioNumber.h"
#include "story/views/FilterView.h"
#include "story/views/ImageView.h"
#include "tests/story/support/StoryScreen.h"

using namespace storytest;

namespace {

// Margin for looking just before and just after a deadline, since rows resume on a frame and not
// at an exact time.
constexpr double kFrame = 1.0 / 60;

// The room has to be started before a test calls Play, because Play looks up the audio player in
// the running scene.
class Runner : public ::testing::Test {
  protected:
    void SetUp() override { s.Start(); }
    StoryScreen s;
};

TEST_F(Runner, RowsWithoutWaitsRunInTheFirstFrameThenTheScreenHidesAndGoes) {
    // The third cell of COUNTUP is the amount, so one row takes the counter from 0 to 2.
    s.Play({{"BGM", "harbour_pad"}, {"BACKGROUND", "lamp_shop"}, {"COUNTUP", "灯り", "2"}, {"SE", "bell"}});
    // Initialize returns with every row done and the callback made.
    EXPECT_EQ(s.Count("灯り"), 2);
    EXPECT_EQ(s.closes, 1);
    EXPECT_TRUE(gh::Mixer::Get().IsPlayingClip("harbour_pad"));
    EXPECT_EQ(s.Played("bell"), 1);

    // The times below add up from the end of the rows: hidden at 1.0 s, still present at 2.0 s,
    // gone at 2.2 s. Other tests step 2.2 s or more for this reason.
    s.h.Step(1.0);
    // The fade-in still to come when the rows ran out does not bring the screen back.
    EXPECT_LT(s.runner->canvasGroup->alpha, 0.01f);
    s.TapSkip();  // a skip while the screen goes calls back no second time
    s.h.Step(1.0);
    EXPECT_TRUE(s.ScreenAlive());
    s.h.Step(0.2);
    EXPECT_FALSE(s.ScreenAlive());
    EXPECT_EQ(s.closes, 1);
}

TEST_F(Runner, ScreenIsTransparentForItsFirst550msThenFadesInOver400ms) {
    s.Play({{"TEXT", "", "", "ミナト", "真顔", "夜の港。"}});
    EXPECT_EQ(s.runner->canvasGroup->alpha, 0.f);
    // 0.53 s lies just inside the 0.55 s delay. The next step reaches 0.73 s, which is 0.18 s into
    // the 0.4 s fade, so the bounds are wide enough for easing and frame rounding. The last one
    // reaches 0.98 s, past the end at 0.95 s.
    s.h.Step(0.53);
    EXPECT_EQ(s.runner->canvasGroup->alpha, 0.f);
    s.h.Step(0.2);
    EXPECT_GT(s.runner->canvasGroup->alpha, 0.2f);
    EXPECT_LT(s.runner->canvasGroup->alpha, 0.8f);
    s.h.Step(0.25);
    EXPECT_FLOAT_EQ(s.runner->canvasGroup->alpha, 1.f);
}

TEST_F(Runner, JumpToAMissingLabelEndsTheScenario) {
    // Labels are compared with their case, so "Nowhere" does not answer a jump to "nowhere". The
    // jump then ends the scenario as if the rows had run out, callback included.
    s.Play({{"COUNTUP", "before", "1"},
            {"JUMP", "nowhere"},
            {"COUNTUP", "after", "1"},
            {"DESTINATION", "Nowhere"}});
    EXPECT_EQ(s.Count("before"), 1);
    EXPECT_EQ(s.Count("after"), 0);
    EXPECT_EQ(s.closes, 1);
}

TEST_F(Runner, JumpsSearchFromTheTopAndTheUpperOfTwoLabelsWins) {
    // The path is: jump to the first "a", count "upper", jump back up to "end", count it, then
    // leave through "exit", which has no label. Reaching "end" needs a search from the top,
    // because that label lies above the jump.
    s.Play({{"JUMP", "a"},
            {"DESTINATION", "end"},
            {"COUNTUP", "end", "1"},
            {"JUMP", "exit"},
            {"DESTINATION", "a"},
            {"COUNTUP", "upper", "1"},
            {"JUMP", "end"},
            {"DESTINATION", "a"},
            {"COUNTUP", "lower", "1"}});
    EXPECT_EQ(s.Count("upper"), 1);
    EXPECT_EQ(s.Count("lower"), 0);
    EXPECT_EQ(s.Count("end"), 1);
    EXPECT_EQ(s.closes, 1);
}

TEST_F(Runner, AJumpLoopThatNeverWaitsGoesRoundOnceAFrameUntilSkipped) {
    s.Play({{"DESTINATION", "a"},
            {"COUNTUP", "rounds", "1"},
            {"JUMP", "b"},
            {"DESTINATION", "b"},
            {"JUMP", "a"}});
    // Initialize came back: the loop gives the frame back instead of holding it.
    const int32_t first = s.Count("rounds");
    // How many rounds fit into Initialize is left open; what counts is the one round for each
    // later frame.
    EXPECT_GE(first, 1);
    s.h.Frames(10);
    EXPECT_EQ(s.Count("rounds"), first + 10);
    EXPECT_EQ(s.closes, 0);
    s.TapSkip();
    EXPECT_EQ(s.closes, 1);
    // Taken after the tap, so that a round run before it does not upset the comparison.
    const int32_t skipped = s.Count("rounds");
    s.h.Frames(5);
    EXPECT_EQ(s.Count("rounds"), skipped) << "no round after the skip";
}

TEST_F(Runner, AChoiceJumpingBackReplaysTheRowsInBetween) {
    // The blank cells pad the row up to its choices, which come as pairs of label and jump target.
    // The first choice goes back to the top, so "visits" reaches 2 and the panel comes up again;
    // the second goes on to "leave".
    s.Play({{"DESTINATION", "loop"},
            {"COUNTUP", "visits", "1"},
            {"SELECT", "どうする?", "", "", "", "", {"もう一度", "loop", "帰る", "leave"}},
            {"DESTINATION", "leave"},
            {"COUNTUP", "left", "1"}});
    ASSERT_NE(s.panel(), nullptr);
    EXPECT_EQ(s.panel()->selectTitleText->text, "どうする?");
    s.Tap("StoryScreen/Emitter/ChoicePanel/Choice1");
    EXPECT_EQ(s.Played("decision"), 1);
    // Leaves time for the chosen panel to go and for the replayed SELECT to put up a new one
    // before the next tap.
    s.h.Step(3.0);
    EXPECT_EQ(s.Count("visits"), 2);
    s.Tap("StoryScreen/Emitter/ChoicePanel/Choice2");
    s.h.Step(3.0);
    EXPECT_EQ(s.Count("visits"), 2);
    EXPECT_EQ(s.Count("left"), 1);
    EXPECT_EQ(s.closes, 1);
}

TEST_F(Runner, TextWaitsForATapAndATapWhileTypingOnlyCompletesTheLine) {
    // Each COUNTUP after a TEXT shows when that line was left: "read" stays 0 after the tap that
    // completes the typing and becomes 1 with the next tap.
    s.Play({{"TEXT", "", "", "アカリ", "微笑", "いらっしゃい、ミナトくん。今夜は風が強いね。"},
            {"COUNTUP", "read", "1"},
            {"TEXT", "灯台守", "", "トウマ", "", "……"},
            {"COUNTUP", "read", "1"}});
    s.h.Step(1.0);
    EXPECT_EQ(s.Speaker(), "アカリ");
    EXPECT_TRUE(s.window().IsTyping());
    EXPECT_EQ(s.stage().SlotOf(Character::アカリ)->Character()->CharacterFaceSpriteVO()->Expression(),
              Expression::微笑);

    s.TapScreen();
    s.h.Frames(2);
    EXPECT_EQ(s.Line(), "いらっしゃい、ミナトくん。今夜は風が強いね。");
    EXPECT_EQ(s.Count("read"), 0);
    s.TapScreen();
    // No frame is stepped between the tap and this check, so the tap itself runs the rows on to
    // the next line.
    EXPECT_EQ(s.Count("read"), 1);
    // The second line is given a name in place of the speaker's own.
    EXPECT_EQ(s.Speaker(), "灯台守");

    s.h.Step(0.5);
    // If the line were still typing, the next tap would complete it instead of moving on, and the
    // count would fail for the wrong reason.
    ASSERT_FALSE(s.window().IsTyping());
    s.TapScreen();
    EXPECT_EQ(s.Count("read"), 2);
}

TEST_F(Runner, TapsBeforeTheWaitAreNotRemembered) {
    s.h.Step(0.1);
    s.Play({{"WAIT", "0.5"}, {"TEXT", "", "", "ミナト", "", "え?"}, {"COUNTUP", "read", "1"}});
    s.h.Frames(2);
    // This tap falls inside the 0.5 s wait. The step after it brings the text up, and the text
    // must still want a tap of its own.
    s.TapScreen();
    s.h.Step(0.6);
    EXPECT_EQ(s.Count("read"), 0);
}

struct WaitCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* seconds;
    int64_t ms;
};
// GoogleTest finds this through the argument's namespace and prints the case with it, for example
// "1.2345" -> 1234 ms.
void PrintTo(const WaitCase& c, std::ostream* out) { *out << '"' << c.seconds << "\" -> " << c.ms << " ms"; }

class WaitDuration : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitDuration, IsTheDecimalSecondsTruncatedToMilliseconds) {
    EXPECT_EQ(ScenarioNumber::Milliseconds(GetParam().seconds), GetParam().ms) << GetParam().seconds;
}

// 1.001 is here because 1.001 * 1000 in binary doubles comes out just under 1001 and would
// truncate to 1000. 1.2345 and 0.0009 show that the rest is cut off and not rounded up.
INSTANTIATE_TEST_SUITE_P(Cells, WaitDuration,
                         ::testing::Values(WaitCase{"Half", "0.5", 500},
                                           WaitCase{"FourDecimals", "1.2345", 1234},
                                           WaitCase{"OneMillisecondOver", "1.001", 1001},
                                           WaitCase{"Whole", "2", 2000}, WaitCase{"Spaced", " 3 ", 3000},
                                           WaitCase{"NoLeadingZero", ".25", 250}, WaitCase{"Zero", "0", 0},
                                           WaitCase{"Negative", "-0.5", -500},
                                           WaitCase{"BelowAMillisecond", "0.0009", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaitDurationCell, MalformedNumbersAreContentErrors) {
    // Empty text, a decimal comma, a second point, an exponent and a lone point are refused
    // outright, not read as far as they go.
    for (const char* bad : {"", "abc", "1,5", "1.2.3", "1e3", "."})
        EXPECT_THROW(ScenarioNumber::Milliseconds(bad), gh::ContentError) << bad;
}

TEST_F(Runner, WaitHoldsTheRowsForItsMilliseconds) {
    s.Play({{"WAIT", "1.2345"}, {"COUNTUP", "after", "1"}});
    // Looks at about 1.217 s and then at about 1.251 s, one frame on each side of the 1.234 s
    // deadline.
    s.h.Step(1.234 - kFrame);
    EXPECT_EQ(s.Count("after"), 0);
    s.h.Step(2 * kFrame);
    EXPECT_EQ(s.Count("after"), 1);
}

TEST_F(Runner, SkipDuringAWaitClosesOnceAndNoLaterRowRuns) {
    // The last row would take "before" back to 0, so finding it still at 1 shows that this row did
    // not run either.
    s.Play(
        {{"COUNTUP", "before", "1"}, {"WAIT", "3"}, {"COUNTUP", "after", "1"}, {"COUNTDOWN", "before", "1"}});
    s.h.Step(1.0);
    s.TapSkip();
    EXPECT_EQ(s.closes, 1);
    EXPECT_EQ(s.Played("cancel"), 1);
    s.TapSkip();
    // Outlasts what was left of the 3 s wait, so a wait that still resumed its rows would show up
    // here.
    s.h.Step(5.0);
    EXPECT_EQ(s.closes, 1);
    EXPECT_EQ(s.Count("after"), 0);
    EXPECT_EQ(s.Count("before"), 1);
    EXPECT_FALSE(s.ScreenAlive());
}

TEST_F(Runner, SkipWhileAChoiceIsUpEndsTheScenario) {
    s.Play({{"SELECT", "", "", "", "", "", {"行く", "go"}}, {"DESTINATION", "go"}, {"COUNTUP", "went", "1"}});
    s.h.Step(0.2);
    s.TapSkip();
    s.h.Step(2.2);
    EXPECT_EQ(s.closes, 1);
    EXPECT_EQ(s.Count("went"), 0);
    EXPECT_FALSE(s.ScreenAlive());
}

TEST_F(Runner, AStubHideSkipButtonModuleInTheSceneTakesTheSkipAway) {
    // The module has to be in the scene before the screen is made.
    gh::GameObject::Create("NoSkip")->AddComponent<StubHideSkipButtonModule>();
    s.Play({{"WAIT", "3"}});
    s.h.Frames(2);
    EXPECT_FALSE(s.h.FindPath("StoryScreen/SkipButton")->activeSelf());
}

TEST_F(Runner, AnErrorInARowStopsTheRowsAndTheScreenStaysUntilSkip) {
    // The stage has three slots, so the fourth speaker finds none and its row throws.
    s.Play({{"TEXT", "", "", "ミナト", "", "1"},
            {"TEXT", "", "", "アカリ", "", "2"},
            {"TEXT", "", "", "トウマ", "", "3"},
            {"TEXT", "", "", "シオン", "", "4"},
            {"COUNTUP", "after", "1"}});
    for (int i = 0; i < 3; ++i) {
        // Two seconds let the one-character line finish, so each tap moves on a row. The third tap
        // starts the fourth TEXT.
        s.h.Step(2.0);
        s.TapScreen();
    }
    EXPECT_TRUE(s.h.Logged("表示キャラクターが満タンです"));
    s.h.Step(5.0);
    // An error is not an ending: the callback waits for the player to skip.
    EXPECT_EQ(s.closes, 0);
    EXPECT_EQ(s.Count("after"), 0);
    ASSERT_TRUE(s.ScreenAlive());
    s.TapSkip();
    s.h.Step(2.2);
    EXPECT_EQ(s.closes, 1);
    EXPECT_FALSE(s.ScreenAlive());
}

TEST_F(Runner, MalformedCountAmountIsAnErrorButAnEmptyCountNameDoesNothing) {
    // The first row has an unreadable amount but no name, and passes without an error. The third
    // row has a name, so its "x" stops the scenario and "n" stays at 1 instead of going on to 6.
    s.Play({{"COUNTUP", "", "many"}, {"COUNTUP", "n", "1"}, {"COUNTDOWN", "n", "x"}, {"COUNTUP", "n", "5"}});
    EXPECT_EQ(s.Count("n"), 1);
    EXPECT_TRUE(s.h.Logged("数値として読めません:x"));
    EXPECT_EQ(s.closes, 0);
}

TEST_F(Runner, UnknownClipsAreLoggedAndTheRowsGoOn) {
    // A clip that is not found costs a log line only; the counter at the end shows that the rows
    // went on.
    s.Play({{"BGM", "no_such_pad"}, {"SE", ""}, {"SE", "no_bell"}, {"COUNTUP", "after", "1"}});
    EXPECT_TRUE(s.h.Logged("no_such_padが存在しないため再生されませんでした"));
    EXPECT_TRUE(s.h.Logged("no_bellが存在しないため再生されませんでした"));
    EXPECT_EQ(s.Count("after"), 1);
}

TEST_F(Runner, ShowImageLooksInBackgroundsThenItemPictures) {
    // The first name is an item's picture and the second a background. The third is listed as a
    // background but has no picture attached, so the image ends up empty.
    s.Play({{"SHOW_IMAGE", "lighthouse_key"},
            {"WAIT", "2"},
            {"SHOW_IMAGE", "pier_night"},
            {"WAIT", "2"},
            {"SHOW_IMAGE", "unattached"},
            {"WAIT", "2"}});
    auto picture = [&] { return s.runner->imageView->targetImage->sprite; };
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->name, "lighthouse_key");
    s.h.Step(1.1);
    EXPECT_FLOAT_EQ(s.runner->imageView->canvasGroup->alpha, 1.f);
    s.h.Step(1.0);
    EXPECT_EQ(picture()->name, "pier_night");
    s.h.Step(2.0);
    EXPECT_EQ(picture(), nullptr);
}

TEST_F(Runner, FilterRowsReadTheFilterWord) {
    auto sepiaShown = [&] { return s.runner->filterView->sepiaImage->gameObject()->activeSelf(); };
    // The filter word is matched with its case, so "sepia" is unknown. The last WAIT keeps the
    // screen open while the filter is looked at.
    s.Play({{"SHOW_FILTER", "SEPIA"},
            {"WAIT", "1"},
            {"SHOW_FILTER", "sepia"},
            {"WAIT", "1"},
            {"HIDE_FILTER"},
            {"WAIT", "1"}});
    EXPECT_TRUE(sepiaShown());
    s.h.Step(1.0);
    EXPECT_TRUE(sepiaShown());  // an unknown word is NONE, which leaves the sepia up
    s.h.Step(1.0);
    EXPECT_FALSE(sepiaShown());  // and HIDE_FILTER still takes it down
}

TEST_F(Runner, TimedEffectsHoldTheRowsForTheirDurations) {
    struct Case {
        const char* command;
        double seconds;
    };
    // The seconds are how long the row holds back the next one. Zero means it does not hold, so
    // the early check is left out. HIDE_CHARACTER takes its time even though ミナト is not on this
    // new stage.
    for (Case c : {Case{"EFFECT_BLACK_OUT", 1.1}, Case{"EFFECT_RECOVER_BLACK_OUT", 1.1},
                   Case{"EFFECT_SHAKE", 1.15}, Case{"HIDE_CHARACTER", 0.5}, Case{"EFFECT_FLASH", 0}}) {
        // The counters outlast each screen, so every command needs a name of its own.
        const std::string counter = std::string("after_") + c.command;
        s.Play({{c.command, "", "", "ミナト"}, {"COUNTUP", counter, "1"}});
        if (c.seconds > 0) {
            s.h.Step(c.seconds - 2 * kFrame);
            EXPECT_EQ(s.Count(counter), 0) << c.command;
        }
        s.h.Step(3 * kFrame);
        EXPECT_EQ(s.Count(counter), 1) << c.command;
        // Lets the finished screen go before the next case makes another one under the same name.
        s.h.Step(2.5);
    }
}

TEST_F(Runner, TheStoryEventHandsOverAndItsChainRunsOnceAfterTheScene) {
    s.Tap("Canvas/Talk");
    s.h.Frames(2);
    ASSERT_NE(gh::FindFirst<NewAdvView>(), nullptr);
    // The controller made this screen, not Play, so the reference is set by hand for Speaker and
    // ScreenAlive; the closes counter has no part here.
    s.runner = gh::FindFirst<NewAdvView>();
    s.h.Step(1.0);
    EXPECT_EQ(s.Speaker(), "アカリ");
    EXPECT_EQ(s.Count("chained"), 0);
    // Two taps are enough whether or not the line is still typing: one may be used up on
    // completing it.
    s.TapScreen();
    s.TapScreen();
    s.h.Frames(2);
    EXPECT_EQ(s.Count("会話"), 1);
    EXPECT_EQ(s.Count("chained"), 1);
    s.h.Step(3.0);
    EXPECT_FALSE(s.ScreenAlive());
    // Checked again once the screen is gone, so a second run of the chain at its removal would be
    // seen.
    EXPECT_EQ(s.Count("chained"), 1);
}

}  // namespace
