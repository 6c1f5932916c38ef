/*
 * Checks the choice panel of the story screen: which buttons appear, what a press reports, how
 * long things stay, and how choices held back by a delay behave. Some tests build a panel directly
 * through Panel() and call Initialize() themselves, while others play a SELECT row and take the
 * panel the story made. Both kinds run on the fixture's StoryScreen, whose clock they step by
 * hand, so the order and length of the steps are part of what is tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/task/Run.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "macro_story/parser/CommandVO.h"
#include "tests/story/support/StoryScreen.h"

using namespace storytest;

namespace {

class Choices : public ::testing::Test {
  protected:
    void SetUp() override {
        s.Start();
        // A waiting row keeps the story running without a choice of its own, so a panel made by
        // Panel() is the one under test.
        s.Play({{"WAIT", "100"}});
        s.h.Step(1.0);
    }
    // Makes the panel below the emitter, where the tap paths in the tests expect it. It has no
    // choices until the test calls Initialize().
    NewChoiceSelectView* Panel() {
        gh::TemplateRef<NewChoiceSelectView> prefab;
        prefab.tmpl = gh::Template::Load("templates/ChoicePanel");
        prefab.component = "NewChoiceSelectView";
        return Orvo::ArchitectureCore::ADVGame::TemplateFolder::InstantiateTo<NewChoiceSelectView>(
            prefab, s.runner->_choiceSelectViewEmitter->transform());
    }
    // What each choice button shows: "label>jump", or "-" when the button is not shown.
    std::vector<std::string> Shown(NewChoiceSelectView* panel) {
        std::vector<std::string> out;
        for (auto& item : panel->selectItems)
            out.push_back(item->gameObject()->activeSelf() ? item->text->text + ">" + item->JumpValue()
                                                           : "-");
        return out;
    }
    static float Alpha(const SelectItemView& item) {
        auto* group = item.GetComponent<gh::CanvasGroup>();
        // A button without a group counts as fully opaque.
        return group ? group->alpha : 1;
    }
    StoryScreen s;
};

struct SetupCase {
    const char* name;
    std::vector<std::string> titles, jumps;
    std::vector<std::string> shown;
};
// Googletest uses this to describe a case. Titles and jumps are read by the same index, so a case
// needs as many jumps as titles.
void PrintTo(const SetupCase& c, std::ostream* out) {
    for (size_t i = 0; i < c.titles.size(); ++i) *out << '"' << c.titles[i] << "\">\"" << c.jumps[i] << "\" ";
}

class ChoiceSetup : public Choices, public ::testing::WithParamInterface<SetupCase> {};

// A choice without a title gives up its place, so A, untitled, C fills the first two buttons with
// A and C. A titled choice without a jump keeps its place but stays hidden: A, "-", C.
TEST_P(ChoiceSetup, ShowsTheTitledChoicesWithJumpLabelsFromTheFront) {
    NewChoiceSelectView* panel = Panel();
    panel->Initialize(GetParam().titles, GetParam().jumps, "");
    EXPECT_EQ(Shown(panel), GetParam().shown);
    EXPECT_TRUE(panel->background->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChoiceSetup,
    ::testing::Values(SetupCase{"LastUntitled", {"A", "B", ""}, {"a", "b", "c"}, {"A>a", "B>b", "-"}},
                      SetupCase{"MiddleUntitled", {"A", "", "C"}, {"a", "b", "c"}, {"A>a", "C>c", "-"}},
                      SetupCase{"MiddleWithoutJump", {"A", "B", "C"}, {"a", "", "c"}, {"A>a", "-", "C>c"}},
                      SetupCase{"NoneTitled", {"", "", ""}, {"a", "b", "c"}, {"-", "-", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Choices, ThePanelTitleFrameShowsOnlyWithATitle) {
    NewChoiceSelectView* panel = Panel();
    panel->Initialize({"A"}, {"a"}, "");
    EXPECT_FALSE(panel->titleView->activeSelf());
    // The same panel is set up again, so the frame has to come back after having been hidden.
    panel->Initialize({"A"}, {"a"}, "扉を開ける?");
    EXPECT_TRUE(panel->titleView->activeSelf());
    EXPECT_EQ(panel->selectTitleText->text, "扉を開ける?");
}

TEST_F(Choices, ThePressedChoiceStaysTwoSecondsAndThePanelGoesAfterTheLastAnimation) {
    NewChoiceSelectView* panel = Panel();
    panel->Initialize({"A", "B", "C"}, {"a", "b", "c"}, "");
    // Tells whether the panel still exists; the plain pointer could not be tested once the panel
    // has been destroyed.
    gh::Ref<NewChoiceSelectView> alive = panel;
    std::vector<std::string> reported;
    panel->SelectTrigger().Subscribe([&](const std::string& label) {
        reported.push_back(label);
        // Hiding starts on the first report alone. A second report would still be added to the
        // list and fail the comparison below, without starting the hiding twice.
        if (reported.size() == 1) gh::Run(panel->HideView());
    });
    s.h.Step(0.5);
    auto look = [&] { return panel->selectItems[1]->GetComponent<gh::Image>()->drawColor(); };
    const gh::Color before = look();
    s.Tap("StoryScreen/Emitter/ChoicePanel/Choice2");
    EXPECT_EQ(reported, (std::vector<std::string>{"b"}));
    EXPECT_EQ(s.Played("decision"), 1);
    EXPECT_TRUE(panel->selectItems[1]->IsSelected);
    // One press locks the other choices as well, before they have faded.
    EXPECT_FALSE(s.CanTap("StoryScreen/Emitter/ChoicePanel/Choice1"));

    // Just short of the two seconds: the others have already faded out while the chosen one is
    // still opaque.
    s.h.Step(1.9);
    EXPECT_LT(Alpha(*panel->selectItems[0]), 0.01f);
    EXPECT_FLOAT_EQ(Alpha(*panel->selectItems[1]), 1);
    EXPECT_EQ(look(), before) << "the chosen one keeps its look while it stays: no disabled tint";
    // 2 s after the press the chosen one hides (0.3 s); the panel goes 200 ms after that.
    s.h.Step(0.45);
    EXPECT_TRUE(alive);
    EXPECT_LT(Alpha(*panel->selectItems[1]), 0.01f);
    // In seconds after the press: the chosen one is gone by 2.3 and the panel is due at 2.5. The
    // check above falls at 2.35, between the two, and this step reaches 2.6.
    s.h.Step(0.25);
    EXPECT_FALSE(alive);
}

TEST_F(Choices, AHeldBackChoiceFadesInAfterItsSecondsByAFiftiethEachFrame) {
    // The delay names the button and its seconds: "3-5sec" holds back the third for five, so it is
    // still hidden at 4.9 s and shown at 5.1 s.
    s.Play({{"SELECT", "", "3-5sec", "", "", "", {"A", "a", "B", "b", "C", "c"}}});
    NewChoiceSelectView* panel = s.panel();
    ASSERT_NE(panel, nullptr);
    SelectItemView& third = *panel->selectItems[2];
    s.h.Step(4.9);
    EXPECT_FALSE(third.gameObject()->activeSelf());
    s.h.Step(0.2);
    ASSERT_TRUE(third.gameObject()->activeSelf());
    // The fade is read from the last group on the button, which need not be the one that Alpha()
    // looks at.
    float before = third.gameObject()->GetComponents<gh::CanvasGroup>().back()->alpha;
    s.h.Frames(1);
    EXPECT_NEAR(third.gameObject()->GetComponents<gh::CanvasGroup>().back()->alpha - before, 0.02f, 1e-4f);
    // Fifty steps of 0.02 make up the whole fade. One frame has already been counted, so this also
    // shows that the value stops at 1.
    s.h.Frames(50);
    EXPECT_FLOAT_EQ(third.gameObject()->GetComponents<gh::CanvasGroup>().back()->alpha, 1);
    EXPECT_TRUE(third.Button()->interactable);
}

struct HeldBackCase {
    const char* name;
    std::vector<std::string> choices;  // label, jump, ...
    std::string delay;                 // the row's 値2
    size_t hidden;                     // the button that must stay hidden, from 1
};

void PrintTo(const HeldBackCase& c, std::ostream* out) {
    for (const std::string& cell : c.choices) *out << '"' << cell << "\" ";
    *out << c.delay << ", button " << c.hidden;
}

class HeldBackNotOffered : public Choices, public ::testing::WithParamInterface<HeldBackCase> {};

TEST_P(HeldBackNotOffered, StaysHiddenAfterItsSeconds) {
    s.Play({{"SELECT", "", GetParam().delay, "", "", "", GetParam().choices}});
    NewChoiceSelectView* panel = s.panel();
    ASSERT_NE(panel, nullptr);
    // Well past the one-second delay of these rows, so a button still hidden is not merely
    // waiting.
    s.h.Step(2.5);
    EXPECT_FALSE(panel->selectItems[GetParam().hidden - 1]->gameObject()->activeSelf());
    // The first choice has to be up, otherwise a panel that showed nothing would pass as well.
    EXPECT_TRUE(panel->selectItems[0]->gameObject()->activeSelf());
}

// In the last row the empty middle choice gives up its place, so C moves to the second button. The
// delay names the third, which then has nothing to offer and must not be brought up when its
// second has passed.
INSTANTIATE_TEST_SUITE_P(Rows, HeldBackNotOffered,
                         ::testing::Values(HeldBackCase{"NoJumpLabel", {"A", "a", "B", ""}, "2-1sec", 2},
                                           HeldBackCase{"NoTitle", {"A", "a", "", "b"}, "2-1sec", 2},
                                           HeldBackCase{
                                               "ButtonUnused", {"A", "a", "", "", "C", "c"}, "3-1sec", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Choices, AChoiceStillHeldBackNeverAppearsOnceAnotherIsChosen) {
    s.Play({{"SELECT", "", "2-3sec", "", "", "", {"A", "a", "B", "b"}}, {"DESTINATION", "a"}});
    gh::Ref<NewChoiceSelectView> panel = s.panel();
    s.h.Step(0.5);
    s.Tap("StoryScreen/Emitter/ChoicePanel/Choice1");
    s.h.Step(2.2);
    // The panel lasts about 2.5 s after a press, so at 2.2 s it is still there and its hidden
    // button can be examined.
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->selectItems[1]->gameObject()->activeSelf());
}

TEST_F(Choices, AMacroChoiceTakesItsLabelAndTargetFromTheFirstTextAndTargetValues) {
    NewChoiceSelectView* panel = Panel();
    // One choice leaves the second button set up by the panel but hidden, which gives the macro
    // form something to show and a listener to replace.
    panel->Initialize({"A"}, {"a"}, "");
    SelectItemView* item = panel->selectItems[1].get();
    ASSERT_FALSE(item->gameObject()->activeSelf());
    auto value = [](CommandValueType kind, const char* text) {
        return std::make_shared<CommandVO>(kind, text);
    };
    std::vector<std::string> chosen;
    // The values are picked by kind, not by position: the leading VALUE is passed over, and the
    // second TEXT and TARGET are there to show that the first of each kind wins.
    item->Initialize({value(CommandValueType::VALUE, "x"), value(CommandValueType::TARGET, "lighthouse"),
                      value(CommandValueType::TEXT, "灯台へ"), value(CommandValueType::TEXT, "later"),
                      value(CommandValueType::TARGET, "later")},
                     [&](const std::string& target) { chosen.push_back(target); });
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->text->text, "灯台へ");
    item->button->onClick.Invoke();
    EXPECT_EQ(chosen, std::vector<std::string>{"lighthouse"}) << "the panel's own listener is gone";
    EXPECT_TRUE(item->IsSelected);

    // Unlike a scenario choice, a macro choice without a target is shown all the same.
    chosen.clear();
    // Hidden and disabled again by hand, so that the checks below prove Initialize() undoes both.
    // The button has also been selected once by now, and must still accept a press.
    item->gameObject()->SetActive(false);
    item->DisableButton();
    item->Initialize({value(CommandValueType::TEXT, "戻る")},
                     [&](const std::string& t) { chosen.push_back(t); });
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_TRUE(item->button->enabled());
    item->button->onClick.Invoke();
    // A missing target is reported as an empty string, so the callback still runs once.
    EXPECT_EQ(chosen, std::vector<std::string>{""});
}

}  // namespace
