// The story screens' comforts on the sample game's own story screen: how many frames text speed
// and auto delay make a line take, the skip of lines read in an earlier run, the back-log, and
// hiding the window. Plus the read-lines record as the preference store holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerComforts.h"
#include "data/strings/ContentTranslations.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "macro_story/runner/ADVGameController.h"
#include "story/choices/NewChoiceSelectView.h"
#include "story/comforts/ReadLines.h"
#include "story/comforts/StoryComforts.h"
#include "story/runner/NewAdvView.h"
#include "story/views/TextAnimation.h"
#include "story/views/WindowView.h"
#include "tests/support/Harness.h"

using namespace Orvo::ADVGame;

namespace {

NewCutVO Text(const std::string& who, const std::string& line) {
    NewCutVO row;
    row.コマンド = "TEXT";
    row.キャラクター = who;
    row.文章 = line;
    return row;
}

NewCutVO Choice(const std::string& second = "戻る") {
    NewCutVO row;
    row.コマンド = "SELECT";
    row.値1 = "どうする？";
    row.選択肢1 = "進む";
    row.選択肢1飛び先 = "go";
    row.選択肢2 = second;
    row.選択肢2飛び先 = "go";
    return row;
}

NewCutVO Label(const std::string& name) {
    NewCutVO row;
    row.コマンド = "DESTINATION";
    row.値1 = name;
    return row;
}

// The sample game's story screen, playing rows given by the test, with the player's settings
// back at their defaults around each test.
class Comforts : public ::testing::Test {
  protected:
    gh::test::Harness h{gh::test::Harness::SampleContent()};

    Comforts() { Orvo::Comfort::Apply({}); }
    ~Comforts() override { Orvo::Comfort::Apply({}); }

    NewAdvView* Play(const std::vector<NewCutVO>& rows) {
        gh::TemplateRef<NewAdvView> prefab;
        prefab.tmpl = gh::Template::Load("templates/StoryScreen");
        prefab.component = "NewAdvView";
        runner = Orvo::ArchitectureCore::ADVGame::TemplateFolder::InstantiateTo<NewAdvView>(prefab);
        runner->Initialize(rows, nullptr, nullptr, [this](Orvo::EscapeFramework::GameEvent*) { ++closes; });
        // The screen fades in; the first row shows its line at once.
        h.Frames(1);
        return runner.get();
    }

    StoryComforts& comforts() const { return *runner->gameObject()->GetComponent<StoryComforts>(); }
    std::string Line() const { return runner->windowView->body->text; }
    std::string Whole() const { return runner->windowView->bodyTextAnimation->CurrentText(); }
    int LineNumber() const { return runner->windowView->bodyTextAnimation->CurrentLine(); }
    bool Typing() const { return runner->windowView->IsTyping(); }

    void Tap(const std::string& path) {
        gh::GameObject* go = h.FindPath(path);
        ASSERT_TRUE(go) << path;
        std::string reason;
        ASSERT_TRUE(gh::Input::Tap(go, &reason)) << reason;
        h.Frames(1);
    }
    // A tap on the middle of the screen, where a player reads on.
    void TapMiddle() {
        gh::Input::Click(gh::RectTransform::kReferenceSize * 0.5f);
        h.Frames(1);
    }
    // Frames until the line number changes (at most `limit`).
    int FramesUntilNextLine(int limit = 2000) {
        const int line = LineNumber();
        for (int n = 1; n <= limit; ++n) {
            h.Frames(1);
            if (LineNumber() != line) return n;
        }
        return -1;
    }
    int FramesUntilTyped(int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            h.Frames(1);
            if (!Typing()) return n;
        }
        return -1;
    }

    gh::Ref<NewAdvView> runner;
    int closes = 0;
};

// Ten characters: 0.5 s to type at the authored 20 a second (30 frames at 60 a second).
const std::string kTen = "あいうえおかきくけこ";

struct Pace {
    float textSpeed;
    float autoDelay;
    int typingFrames;  // from the line's first frame until it is typed out
    int autoFrames;    // from the line's first frame until auto mode shows the next line
};

void PrintTo(const Pace& p, std::ostream* out) {
    *out << p.textSpeed << " chars/s, auto after " << p.autoDelay << " s";
}

class PaceTable : public Comforts, public ::testing::WithParamInterface<Pace> {};

TEST_P(PaceTable, TextSpeedAndAutoDelayGiveTheseFrames) {
    const Pace pace = GetParam();
    Orvo::Comfort::PlayerSettings settings;
    settings.textSpeed = pace.textSpeed;
    settings.autoAdvanceDelay = pace.autoDelay;
    Orvo::Comfort::Apply(settings);

    Play({Text("トウマ", kTen), Text("トウマ", kTen), Text("トウマ", "終わり")});
    EXPECT_EQ(FramesUntilTyped(), pace.typingFrames);
    EXPECT_EQ(Whole(), kTen);

    // The second line, with auto mode on from its start.
    TapMiddle();
    ASSERT_EQ(LineNumber(), 2);
    comforts().SetAuto(true);
    EXPECT_EQ(FramesUntilNextLine(), pace.autoFrames);
    EXPECT_EQ(Whole(), "終わり");
}

// Typing takes the line's characters at the speed (counted from the line's first frame); auto
// mode then waits its delay from the frame it saw the line whole.
INSTANTIATE_TEST_SUITE_P(Settings, PaceTable,
                         ::testing::Values(Pace{20, 1.5f, 30, 30 + 90},  // the defaults
                                           Pace{40, 1.5f, 15, 15 + 90}, Pace{10, 1.5f, 60, 60 + 90},
                                           Pace{100, 1.5f, 6, 6 + 90}, Pace{20, 0.5f, 30, 30 + 30},
                                           Pace{20, 3.0f, 30, 30 + 180}, Pace{10, 0.25f, 60, 60 + 15}),
                         [](const ::testing::TestParamInfo<Pace>& info) {
                             auto ms = [](float s) {
                                 return std::to_string(static_cast<int>(s * 1000 + 0.5f));
                             };
                             return std::to_string(static_cast<int>(info.param.textSpeed)) + "cps_auto" +
                                    ms(info.param.autoDelay) + "ms";
                         });

TEST_F(Comforts, WithoutAutoALineWaitsForATapHoweverLong) {
    Play({Text("トウマ", kTen), Text("トウマ", "次")});
    EXPECT_EQ(FramesUntilNextLine(600), -1);
    TapMiddle();
    EXPECT_EQ(Whole(), "次");
}

// The second run passes the lines read in the first at once, stops at the first it has not read
// (turning the skip off) and at a choice.
TEST_F(Comforts, SkipReadPassesLinesReadInAnEarlierRunAndStopsAtUnreadLinesAndChoices) {
    const std::vector<NewCutVO> rows = {Text("トウマ", "一"), Text("ミナト", "二"), Choice(),
                                        Label("go"),          Text("トウマ", "三"), Text("トウマ", "四")};
    Play(rows);
    // The first run reads two lines and leaves at the choice.
    h.Step(0.2);
    TapMiddle();
    h.Step(0.2);
    TapMiddle();
    h.Step(0.5);
    ASSERT_TRUE(gh::FindFirst<NewChoiceSelectView>());
    runner->SkipADV();
    h.Step(3);
    ASSERT_FALSE(runner);

    Play(rows);
    comforts().SetSkipRead(true);
    h.Frames(3);
    EXPECT_EQ(Whole(), "二");
    EXPECT_FALSE(comforts().IsSkipRead()) << "a choice ends the skip";
    h.Step(0.5);
    NewChoiceSelectView* panel = gh::FindFirst<NewChoiceSelectView>();
    ASSERT_TRUE(panel);
    Tap(gh::HierarchyPath(panel->gameObject()) + "/Choice1");
    h.Step(3);
    comforts().SetSkipRead(true);
    h.Frames(5);
    EXPECT_EQ(Whole(), "三") << "an unread line stops the skip";
    EXPECT_FALSE(comforts().IsSkipRead());

    // Ctrl held passes read lines too, and only those.
    TapMiddle();
    TapMiddle();
    runner->SkipADV();
    h.Step(3);
    Play(rows);
    gh::Input::KeyDown("Left Ctrl");
    h.Frames(3);
    EXPECT_EQ(Whole(), "二");
    gh::Input::KeyUp("Left Ctrl");
}

TEST_F(Comforts, TheBackLogKeepsTheLast100WholeLinesWithSpeakersAndTheBackKeyClosesIt) {
    std::vector<NewCutVO> rows;
    for (int i = 1; i <= 103; ++i)
        rows.push_back(Text(i % 2 ? "トウマ" : "", "行" + std::to_string(i) + "@\\n続き"));
    Play(rows);
    for (int i = 1; i < 103; ++i) TapMiddle(), TapMiddle();
    EXPECT_EQ(Whole(), "行103\n続き");
    StoryComforts& c = comforts();
    ASSERT_EQ(c.Log().Size(), 100u);
    EXPECT_EQ(c.Log().Lines().front().text, "行4\n続き");

    // The wheel turned up opens it at the newest lines, typed out whole even while the newest types.
    gh::Input::Scroll({0, 1});
    h.Frames(1);
    ASSERT_TRUE(c.IsBackLogOpen());
    auto text = [&](const char* path) { return h.FindPath(path)->GetComponent<gh::Text>()->text; };
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry6/Body"), "行103\n続き");
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry6/Name"), "トウマ");
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry5/Name"), "");
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry1/Body"), "行98\n続き");
    EXPECT_TRUE(h.FindPath("StoryScreen/BackLog/Panel/Older")->activeInHierarchy());
    EXPECT_FALSE(h.FindPath("StoryScreen/BackLog/Panel/Newer")->activeInHierarchy());
    // Further turns scroll it, and stop at the oldest.
    gh::Input::Scroll({0, 3});
    h.Frames(1);
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry1/Body"), "行95\n続き");
    gh::Input::Scroll({0, 500});
    h.Frames(1);
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry1/Body"), "行4\n続き");
    EXPECT_FALSE(h.FindPath("StoryScreen/BackLog/Panel/Older")->activeInHierarchy());
    EXPECT_TRUE(h.FindPath("StoryScreen/BackLog/Panel/Newer")->activeInHierarchy());
    // A tap on the panel reads nothing on; the back key closes it.
    gh::Input::Click({540, 960});
    h.Frames(1);
    EXPECT_EQ(Whole(), "行103\n続き");
    EXPECT_TRUE(c.IsBackLogOpen());
    EXPECT_TRUE(Orvo::Comfort::DispatchBack());
    EXPECT_FALSE(c.IsBackLogOpen());
    EXPECT_FALSE(h.FindPath("StoryScreen/BackLog")->activeInHierarchy());
    EXPECT_FALSE(Orvo::Comfort::DispatchBack()) << "the closed back-log left its handler behind";
}

// The comfort buttons' labels are drawn at one size: none is shrunk to fit its plate.
TEST_F(Comforts, TheButtonLabelsAreDrawnAtOneSize) {
    Play({Text("トウマ", "一")});
    std::vector<int> sizes;
    for (const char* button : {"LogButton", "AutoButton", "SkipReadButton", "HideButton"}) {
        gh::GameObject* label = h.FindPath(std::string("StoryScreen/Comforts/") + button + "/Label");
        ASSERT_TRUE(label) << button;
        sizes.push_back(label->GetComponent<gh::Text>()->Settings().style.size);
    }
    EXPECT_EQ(sizes, std::vector<int>(4, sizes.front()));
}

// The option the player took is a line of its own in the back-log, between the lines around it.
TEST_F(Comforts, TheBackLogShowsTheOptionTakenAtAChoice) {
    Play({Text("トウマ", "一"), Choice(), Label("go"), Text("トウマ", "三")});
    h.Step(0.2);
    TapMiddle();
    h.Step(0.5);
    NewChoiceSelectView* panel = gh::FindFirst<NewChoiceSelectView>();
    ASSERT_TRUE(panel);
    Tap(gh::HierarchyPath(panel->gameObject()) + "/Choice2");
    h.Step(3);
    ASSERT_EQ(Whole(), "三");
    std::vector<std::pair<std::string, std::string>> log;
    for (const auto& line : comforts().Log().Lines()) log.emplace_back(line.speaker, line.text);
    EXPECT_EQ(log, (std::vector<std::pair<std::string, std::string>>{
                       {"トウマ", "一"}, {"", "\u25B6 戻る"}, {"トウマ", "三"}}));
    comforts().OpenBackLog();
    h.Frames(1);
    auto text = [&](const char* path) { return h.FindPath(path)->GetComponent<gh::Text>()->text; };
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry2/Body"), "\u25B6 戻る");
    EXPECT_EQ(text("StoryScreen/BackLog/Panel/Entry2/Name"), "");
}

// In another language the option taken is logged as the panel showed it, like the lines around it.
TEST_F(Comforts, TheBackLogShowsTheOptionTakenInTheLanguageShown) {
    Orvo::UISystem::ContentTranslations::AttachContentTable();
    Orvo::UISystem::ContentTranslations::Choose(Orvo::UISystem::Language::CHINESE);
    Play({Text("トウマ", "一"), Choice("もどる"), Label("go"), Text("トウマ", "三")});
    h.Step(0.2);
    TapMiddle();
    h.Step(0.5);
    NewChoiceSelectView* panel = gh::FindFirst<NewChoiceSelectView>();
    ASSERT_TRUE(panel);
    Tap(gh::HierarchyPath(panel->gameObject()) + "/Choice2");
    h.Step(3);
    std::vector<std::pair<std::string, std::string>> log;
    for (const auto& line : comforts().Log().Lines()) log.emplace_back(line.speaker, line.text);
    EXPECT_EQ(log, (std::vector<std::pair<std::string, std::string>>{
                       {"冬马", "一"}, {"", "\u25B6 返回"}, {"冬马", "三"}}));
    Orvo::UISystem::ContentTranslations::Choose(Orvo::UISystem::Language::JAPANESE);
}

TEST_F(Comforts, ASwipeDownOpensTheBackLogAndATapOutsideClosesIt) {
    Play({Text("トウマ", "一"), Text("トウマ", "二")});
    gh::Vec2 from(540, 1300), to(540, 900);
    gh::Input::Press(from);
    for (int i = 1; i <= 5; ++i) gh::Input::Move(from + (to - from) * (i / 5.0f));
    gh::Input::Release(to);
    h.Frames(1);
    EXPECT_TRUE(comforts().IsBackLogOpen());
    EXPECT_EQ(Whole(), "一") << "the swipe read on";
    gh::Input::Click({540, 60});  // below the panel
    h.Frames(1);
    EXPECT_FALSE(comforts().IsBackLogOpen());
    EXPECT_EQ(Whole(), "一");
}

TEST_F(Comforts, HidingTheWindowShowsTheSceneAndTheTapThatBringsItBackReadsNothingOn) {
    Play({Text("トウマ", "一"), Text("トウマ", "二")});
    h.Step(0.5);
    gh::Input::PressSecondary({540, 960});
    gh::Input::ReleaseSecondary({540, 960});
    h.Frames(1);
    ASSERT_TRUE(comforts().IsHidden());
    EXPECT_EQ(gh::CanvasGroup::Effective(h.FindPath("StoryScreen/Window")).alpha, 0);
    EXPECT_EQ(gh::CanvasGroup::Effective(h.FindPath("StoryScreen/SkipButton")).alpha, 0);
    EXPECT_FALSE(gh::Input::CanTap(h.FindPath("StoryScreen/SkipButton")));
    // Auto mode waits while the scene is looked at.
    comforts().SetAuto(true);
    h.Step(3);
    EXPECT_EQ(Whole(), "一");
    TapMiddle();
    EXPECT_FALSE(comforts().IsHidden());
    EXPECT_EQ(Whole(), "一");
    EXPECT_EQ(gh::CanvasGroup::Effective(h.FindPath("StoryScreen/Window")).alpha, 1);
    EXPECT_TRUE(gh::Input::CanTap(h.FindPath("StoryScreen/SkipButton")));

    // The hide button does the same, and the back key brings the window back as a tap would.
    Tap("StoryScreen/Comforts/HideButton");
    ASSERT_TRUE(comforts().IsHidden());
    EXPECT_TRUE(Orvo::Comfort::DispatchBack());
    EXPECT_FALSE(comforts().IsHidden());
    EXPECT_FALSE(h.FindPath("StoryScreen/HideCatcher")->activeInHierarchy());
    EXPECT_FALSE(Orvo::Comfort::DispatchBack());
}

// The macro story screen: the same skip of read cuts, by cut, and the text speed in its typing.
TEST(MacroComforts, SkipReadPassesCutsReadBeforeAndTextSpeedScalesTheTyping) {
    gh::test::Harness h{gh::test::Harness::SampleContent()};
    Orvo::Comfort::Apply({});
    h.Load("Splash");
    h.Step(1.6);
    h.Load("1_1_Quest");
    h.Step(0.1);
    auto* controller = h.Find<ADVGameController>();
    ASSERT_TRUE(controller);
    const std::string screen = "LanternStory/MacroStory/Screen";
    auto text = [&] {
        return h.FindPath(screen + "/Window/BodyDisplay/Body")->GetComponent<gh::Text>()->text;
    };
    auto* comforts = h.FindPath(screen)->GetComponent<StoryComforts>();
    const std::string macro = "一\n\n二\n\n" + kTen + "\n\n";

    controller->StartADV(macro, [] {});
    h.Step(0.7);
    ASSERT_EQ(text(), "一");
    h.Tap(screen + "/ScreenButton");
    h.Step(0.3);
    ASSERT_EQ(text(), "二");
    controller->HideADVImmidiate();
    h.Step(0.1);

    Orvo::Comfort::PlayerSettings fast;
    fast.textSpeed = 40;
    Orvo::Comfort::Apply(fast);
    controller->StartADV(macro, [] {});
    h.Step(0.7);
    comforts->SetSkipRead(true);
    h.Step(0.2);
    EXPECT_FALSE(comforts->IsSkipRead()) << "the unread cut stops the skip";
    auto* typing = h.FindPath(screen + "/Window")->GetComponent<TextAnimation>();
    ASSERT_EQ(typing->CurrentText(), kTen);
    // Ten characters at 40 a second: typed out within 0.25 s of the cut, not the authored 0.5 s.
    int frames = 0;
    while (h.FindPath(screen + "/Window")->GetComponent<WindowView>()->IsTyping() && frames < 100) {
        h.Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, 15);
    EXPECT_EQ(comforts->Log().Size(), 3u);
    Orvo::Comfort::Apply({});
}

// ---- the record ----

TEST(ReadLineSet, KeepsDisjointRangesJoiningNeighbours) {
    struct Case {
        std::vector<int> added;
        std::string ranges;
    };
    const Case cases[] = {
        {{}, "[]"},
        {{0, 1, 2, 3}, "[[0,3]]"},
        {{3, 2, 1, 0}, "[[0,3]]"},
        {{0, 2, 4}, "[[0,0],[2,2],[4,4]]"},
        {{0, 2, 1}, "[[0,2]]"},
        {{5, 5, 6, -1}, "[[5,6]]"},
        {{10, 0, 9, 1, 5}, "[[0,1],[5,5],[9,10]]"},
    };
    for (const Case& c : cases) {
        ReadLineSet set;
        for (int line : c.added) set.Add(line);
        EXPECT_EQ(set.ToJson().dump(), c.ranges);
        EXPECT_EQ(ReadLineSet::FromJson(set.ToJson()).ToJson().dump(), c.ranges);
        for (int line : c.added) {
            if (line >= 0) {
                EXPECT_TRUE(set.Contains(line)) << line;
            }
        }
    }
    for (const char* bad :
         {"{}", "[[1]]", "[[2,1]]", "[[0,2],[2,3]]", "[[0,2],[3,4]]", "[[-1,0]]", "[[\"0\",1]]"})
        EXPECT_THROW(ReadLineSet::FromJson(gh::Json::parse(bad)), std::exception) << bad;
}

TEST(ReadLinesRecord, SavesAtOnceAndKeepsADamagedTextAside) {
    gh::test::Harness h;
    EXPECT_TRUE(ReadLinesRecord::MarkRead("row:a", 1));
    EXPECT_FALSE(ReadLinesRecord::MarkRead("row:a", 1));
    ReadLinesRecord::MarkRead("row:a", 2);
    ReadLinesRecord::MarkRead("cut:b", 0);
    std::string saved, problem;
    ASSERT_TRUE(gh::Prefs::ReadSaved(ReadLinesRecord::KEY, &saved, &problem)) << problem;
    EXPECT_EQ(saved, R"({"version":1,"scenarios":{"cut:b":[[0,0]],"row:a":[[1,2]]}})");

    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& damaged : {std::string(R"({"version":1,"scenarios":{"row:a":[[3,1]]}})"),
                                       R"({"version":1,"scenarios":{},"x":)" + deep + "}"}) {
        gh::Prefs::SetString(ReadLinesRecord::KEY, damaged);
        ReadLinesRecord::Unload();
        EXPECT_FALSE(ReadLinesRecord::IsRead("row:a", 1));
        bool kept = false;
        for (const std::string& key : gh::Prefs::Keys())
            kept |= key.rfind(gh::DamagedRecords::Prefix(ReadLinesRecord::KEY), 0) == 0 &&
                    gh::Prefs::GetString(key) == damaged;
        EXPECT_TRUE(kept) << damaged.substr(0, 40);
    }
    EXPECT_TRUE(h.Logged("kept under"));
    EXPECT_NE(ReadLinesRecord::ScenarioKey("row", "a"), ReadLinesRecord::ScenarioKey("row", "b"));
    EXPECT_EQ(ReadLinesRecord::ScenarioKey("cut", "x").rfind("cut:", 0), 0u);
}

}  // namespace
