/*
 * Plays small macros on a sample scene and checks what the player would see and hear: texts,
 * music, choices, characters, black-outs and logged faults. A test builds its own MacroScene,
 * starts a macro through the controller, then alternates taps with steps of harness time and looks
 * up scene objects by path. Checks come after steps of fixed length, so they depend on the delays
 * and fades of the screen. A closing scenario reports twice, first through the end observable and
 * later through the callback given to StartADV.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Mixer.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "escape/controller/EscapeGameController.h"
#include "macro_story/runner/ADVGameController.h"
#include "macro_story/views/AdvView.h"
#include "macro_story/views/CharacterView.h"
#include "macro_story/views/CharactersWrapView.h"
#include "macro_story/views/EffectView.h"
#include "story/comforts/StoryComforts.h"
#include "story/runner/StubADVStarter.h"
#include "tests/support/Harness.h"

using namespace Orvo::ADVGame;
namespace esc = Orvo::EscapeFramework;

namespace {

constexpr const char* kScreen = "LanternStory/MacroStory/Screen";

// The sample warehouse with its macro story screen, driven through the controller and the
// screen's tap area.
class MacroScene {
  public:
    gh::test::Harness h{gh::test::Harness::SampleContent()};
    ADVGameController* controller = nullptr;
    esc::EscapeGameController* escape = nullptr;
    // Counts runs of the callback that Play hands over, which comes only after the closing fade.
    // The closing flag below turns true earlier, as soon as the end is announced.
    int ended = 0;
    bool closing = false;

    // The controllers are looked up once the quest scene is loaded, since they are found among its
    // objects. The subscription captures this, so a MacroScene must stay where it was built.
    MacroScene() {
        h.Load("Splash");
        h.Step(1.6);
        h.Load("1_1_Quest");
        h.Step(0.1);
        controller = h.Find<ADVGameController>();
        escape = h.Find<esc::EscapeGameController>();
        controller->ASVScenarioEndObservable().Subscribe([this] { closing = true; });
    }

    // Starts `macro` and waits until its first cut is on screen.
    void Play(const std::string& macro) {
        controller->StartADV(macro, [this] { ++ended; });
        h.Step(0.7);
    }
    std::string Path(const std::string& rest) const { return std::string(kScreen) + "/" + rest; }
    // Gives null when nothing stands at the path, as after the choice panel is removed. The
    // helpers below dereference the result at once and need the object to exist.
    gh::GameObject* At(const std::string& rest) const { return h.FindPath(Path(rest)); }
    std::string Text() const { return At("Window/BodyDisplay/Body")->GetComponent<gh::Text>()->text; }
    std::string Name() const { return At("Window/NameDisplay/Name")->GetComponent<gh::Text>()->text; }
    // The empty rest leaves only a trailing slash after the screen's path, which addresses the
    // screen object itself.
    bool Open() const { return At("")->activeInHierarchy(); }
    // A tap once the line has typed, and time for the next cut to come.
    void Read(double seconds = 0.5) {
        h.Tap(Path("ScreenButton"));
        h.Step(seconds);
    }
    // An object without an alpha group is fully shown.
    float Alpha(const std::string& rest) const {
        auto* group = At(rest)->GetComponent<gh::CanvasGroup>();
        return group ? group->alpha : 1;
    }
    CharactersWrapView* Stage() const { return At("Stage")->GetComponent<CharactersWrapView>(); }
    // The texts of the cuts shown, tap by tap, until the screen closes.
    std::vector<std::string> ReadToTheEnd() {
        // The first text is taken before any tap, so Play has to come first.
        std::vector<std::string> shown{Text()};
        // The limit of 20 taps ends the loop for a macro that never closes; the comparison of
        // texts then shows the failure.
        for (int i = 0; i < 20 && !closing; ++i) {
            Read();
            // Equal texts in a row count once. Lines must be short enough to finish typing within
            // one Read, or a half-typed text would be recorded as a cut.
            if (!closing && Text() != shown.back()) shown.push_back(Text());
        }
        return shown;
    }
};

// Jumps land on the cut at list position Number - 1: the cut before the tagged one in a macro
// without skipped sets, the tagged cut itself after one leading skipped set.
TEST(MacroRunner, JumpsLandOneBeforeTheTaggedSetNumberAndFaultsKeepTheCut) {
    struct Case {
        const char* macro;
        std::vector<std::string> shown;
    };
    // In the first macro 四 has Number 3, so the jump goes to position 2, which is 三, and nothing
    // seems skipped. In the second the leading comment set uses up number 0 without entering the
    // list: 四 has Number 4 and sits at position 3, so 三 is passed over.
    const Case cases[] = {
        {"一\n\n[jumpto target=c]\n二\n\n三\n\n[seltag target=c]\n四\n\n", {"一", "二", "三", "四"}},
        {";注\n\n一\n\n[jumpto target=c]\n二\n\n三\n\n[seltag target=c]\n四\n\n五\n\n",
         {"一", "二", "四", "五"}},
        // The tagged cut may be the last one: it shows before the screen closes.
        {";注\n\n一\n\n[jumpto target=c]\n二\n\n三\n\n[seltag target=c]\n四\n\n", {"一", "二", "四"}},
    };
    for (const Case& c : cases) {
        MacroScene s;
        s.Play(c.macro);
        EXPECT_EQ(s.ReadToTheEnd(), c.shown) << c.macro;
    }

    struct Fault {
        const char* macro;
        const char* message;
    };
    // Two ways for a jump to fail: the tag does not exist, or it sits on the very first cut, where
    // Number 0 would give position -1.
    const Fault faults[] = {
        {"一\n\n[jumpto target=nowhere]\n二\n\n三\n\n", "jump先が存在しません:nowhere"},
        {"[seltag target=top]\n一\n\n[jumpto target=top]\n二\n\n三\n\n",
         "jump先が先頭のカットのため移動できません:top"},
    };
    for (const Fault& f : faults) {
        MacroScene s;
        s.Play(f.macro);
        s.Read();
        ASSERT_EQ(s.Text(), "二");
        // The cursor is noted before the tap that triggers the jump, because a failed jump must
        // leave both text and position as they were, with the screen still open.
        const int cursor = s.controller->CurrentScenarioCutCount();
        s.Read();
        EXPECT_TRUE(s.h.Logged(f.message)) << f.macro;
        EXPECT_EQ(s.Text(), "二");
        EXPECT_EQ(s.controller->CurrentScenarioCutCount(), cursor);
        EXPECT_TRUE(s.Open());
    }
}

TEST(MacroRunner, TermsPassOnlyWhenEveryTestHoldsAndBoundsAreInclusive) {
    // A cut whose terms fail is passed over without a tap. The first and last texts carry no term,
    // so they appear in every case.
    const char* macro =
        ";注\n\n開始\n\n[term have_item target=鍵]\n鍵あり\n\n"
        "[term more_than target=count1 value=3]\n三以上\n\n[term less_than target=count1 value=3]\n三以下\n\n"
        "[term equal target=count1 value=2]\n二\n\n"
        "[term dont_have_item target=鍵]\n[term more_than target=count1 value=9]\n[term more_than "
        "target=count1 value=99]\n"
        "鍵なし九以上\n\n終わり\n\n";
    struct Case {
        bool key;
        int count;
        std::vector<std::string> shown;
    };
    // With count 3 both bounds of 3 pass, which shows they are inclusive, while equal 2 and
    // more_than 9 fail. With count 2 and the key, only the upper bound and equal 2 pass, and the
    // last conditional cut fails on the key. With count 10 and no key, more_than 9 passes.
    const Case cases[] = {
        {false, 3, {"開始", "三以上", "三以下", "終わり"}},
        {true, 2, {"開始", "鍵あり", "三以下", "二", "終わり"}},
        // Only the first term holding a kind counts: the later more_than 99 is not read.
        {false, 10, {"開始", "三以上", "鍵なし九以上", "終わり"}},
    };
    for (const Case& c : cases) {
        MacroScene s;
        // Item and count are set before the macro starts, so its terms find them in place.
        if (c.key) s.escape->GetItem("鍵");
        s.escape->SetCountEvent("count1", c.count);
        s.Play(macro);
        EXPECT_EQ(s.ReadToTheEnd(), c.shown) << c.key << " " << c.count;
    }
}

TEST(MacroRunner, ItemsThenLossesThenCountsAndABadNumberIsLoggedAndPassedOver) {
    MacroScene s;
    s.Play(
        "[itemlost target=鍵]\n[itemget target=鍵]\n[itemget target=ロープ]\n"
        "[countdown target=c value=2]\n[countup target=c value=+5]\n[setcount target=d value=-7]\n変化\n\n"
        "[countup target=c value=1.5]\n悪い\n\n次\n\n");
    // The macro names the loss of 鍵 before its gain, yet the item is gone at the end: gains are
    // applied first, whatever the written order.
    EXPECT_FALSE(s.escape->GetItemPossession("鍵"));
    EXPECT_TRUE(s.escape->GetItemPossession("ロープ"));
    // Starting from nothing, the count goes down by 2 and up by 5, giving 3. The plus sign in the
    // value is accepted, and so is the negative number for d.
    EXPECT_EQ(s.escape->GetNumberEventValue("c"), 3);
    EXPECT_EQ(s.escape->GetNumberEventValue("d"), -7);
    s.Read();
    EXPECT_TRUE(s.h.Logged("整数ではありません:1.5"));
    EXPECT_EQ(s.escape->GetNumberEventValue("c"), 3);
    s.Read();
    EXPECT_EQ(s.Text(), "次");
    EXPECT_EQ(s.escape->GetNumberEventValue("c"), 3) << "the faulty cut is not applied again";
}

TEST(MacroRunner, TypingMusicPerCutSoundAndTheClose) {
    MacroScene s;
    // Keeps each list sent at the scenario's end, so that both the number of announcements and
    // their content can be checked.
    std::vector<std::vector<int32_t>> ends;
    s.controller->ASVScenarioEndObservable().Subscribe(
        [&](const std::vector<int32_t>& v) { ends.push_back(v); });
    auto* music = s.h.FindPath("LanternStory/MacroStory/Music")->GetComponent<gh::AudioSource>();
    s.controller->StartADV(
        ";注\n\n[bgm file=Music/lighthouse.mp3]\n[se "
        "file=se/bell]\nこの一行はとても長いので、打ち終わるまでに二秒近くかかります。\n\n"
        "静か\n\n[bgm file=bgm/lighthouse]\n最後\n\n",
        [&] { ++s.ended; });
    // The first cut is up by now, but its long line is still being typed, which the partial text
    // further down relies on.
    s.h.Step(0.7);
    EXPECT_TRUE(music->isPlaying());
    // The clip's name has neither the folder nor the extension written in the macro.
    EXPECT_EQ(music->clip->name, "lighthouse");
    EXPECT_TRUE(gh::Mixer::Get().IsPlayingClip("bell"));
    const std::string line = "この一行はとても長いので、打ち終わるまでに二秒近くかかります。";
    EXPECT_NE(s.Text(), line);
    // While a line is typing, a tap only fills it in; the next tap moves on.
    s.Read(0.2);
    EXPECT_EQ(s.Text(), line) << "the first tap completes the line";
    s.Read();
    EXPECT_EQ(s.Text(), "静か");
    EXPECT_FALSE(music->isPlaying()) << "a cut without bgm silences the music";
    s.Read();
    EXPECT_EQ(s.Text(), "最後");
    EXPECT_TRUE(music->isPlaying());
    // The bound leaves room for the 0.5 s stepped since the tap plus a little, so the track has to
    // begin anew with this cut.
    EXPECT_LT(music->time(), 0.6);

    const double tapped = gh::Time::time();
    s.h.Tap(s.Path("ScreenButton"));
    s.h.Step(0.1);
    // The screen is already closing here, so this extra request must neither announce the end
    // again nor close it a second time.
    s.At("")->GetComponent<AdvView>()->TapNext("");  // a late black-out end, say
    s.h.Step(0.1);
    // Stops the test before ends[0] is read from an empty list. The list inside is empty because
    // no choice was made.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].empty());
    EXPECT_TRUE(s.Open());
    // Going frame by frame keeps the measured closing time exact to about one frame; the cap of
    // 200 stops the wait if the callback never comes.
    for (int i = 0; i < 200 && s.ended == 0; ++i) s.h.Frames(1);
    // 200 ms, then 1500 ms while the screen fades, plus the frames the steps wait for.
    EXPECT_NEAR(gh::Time::time() - tapped, 1.7, 0.05);
    EXPECT_FALSE(s.Open());
    EXPECT_TRUE(s.h.Logged("isScenarioEnd!"));
    s.h.Step(2);
    EXPECT_EQ(s.ended, 1) << "the scenario closes once";
}

TEST(MacroRunner, AChoiceRecordsItsPositionHidesTheOthersFirstAndJumps) {
    MacroScene s;
    s.Play(
        ";注\n\n[select value=どれ？]\n[seladd text=あ target=a]\n[seladd text=\"\"い\"\" target=b]\n"
        "[seladd text=う target=c]\n選んで\n\n[seltag target=a]\nあの話\n\n[seltag "
        "target=b]\nいの話\n\nおわり\n\n");
    const std::string panel = "Emitter/ChoicePanel/";
    EXPECT_EQ(s.At(panel + "Choice2/Label")->GetComponent<gh::Text>()->text, "い");
    EXPECT_EQ(s.At(panel + "Title/Text")->GetComponent<gh::Text>()->text, "どれ？");
    // From this tap the steps add up: at 0.4 s the other options are gone, at 2.1 s the chosen one
    // is fading, at 2.4 s the panel still exists, and at 2.8 s it has been removed.
    s.h.Tap(s.Path(panel + "Choice2"));
    s.h.Step(0.4);
    EXPECT_FLOAT_EQ(s.Alpha(panel + "Choice1"), 0);
    EXPECT_FLOAT_EQ(s.Alpha(panel + "Choice3"), 0);
    EXPECT_FLOAT_EQ(s.Alpha(panel + "Choice2"), 1);
    s.h.Step(1.7);
    EXPECT_LT(s.Alpha(panel + "Choice2"), 1) << "the chosen one goes 2 s after the tap";
    s.h.Step(0.3);
    EXPECT_NE(s.At(panel + "Choice2"), nullptr) << "the panel stays 200 ms after the last animation";
    s.h.Step(0.4);
    EXPECT_EQ(s.At("Emitter/ChoicePanel"), nullptr);
    s.h.Step(0.3);
    EXPECT_EQ(s.Text(), "いの話");
    // Positions count from 0 while the object names count from 1, so Choice2 is recorded as 1.
    EXPECT_EQ(s.controller->SelectedChoice(), (std::vector<int32_t>{1}));
    // The back-log has the option taken as a line of its own.
    std::vector<std::string> log;
    for (const auto& line : s.At("")->GetComponent<StoryComforts>()->Log().Lines()) log.push_back(line.text);
    EXPECT_EQ(log, (std::vector<std::string>{"選んで", "\u25B6 い", "いの話"}));
}

TEST(MacroRunner, TheStageFadesCharactersInKeepsThemAndSlidesToTheSpeaker) {
    MacroScene s;
    s.controller->StartADV(
        "[アカリ 出 time=500 通常服 真顔]\n【アカリ】\n一\n\n二\n\n[アカリ 笑顔]\n【トウマ】\n三\n\n"
        "[ミナト 出 通常服 驚き 反転]\n【ミナト】\n四\n\n[アカリ 出 通常服 微笑]\n五\n\n",
        [] {});
    // The first cut takes about 0.55 s to appear. Another 0.3 s into a 500 ms fade gives an alpha
    // near 0.6, and the wide bounds allow for frame timing.
    s.h.Step(0.55 + 0.3);
    EXPECT_GT(s.Alpha("Stage/Slot1"), 0.3f);
    EXPECT_LT(s.Alpha("Stage/Slot1"), 0.8f);
    s.h.Step(0.4);
    EXPECT_FLOAT_EQ(s.Alpha("Stage/Slot1"), 1);
    auto* face = s.At("Stage/Slot1/Face")->GetComponent<gh::Image>();
    auto* body = s.At("Stage/Slot1/Body")->GetComponent<gh::Image>();
    EXPECT_EQ(face->sprite->name, "akari_pose_真顔");
    EXPECT_EQ(body->sprite->name, "akari_stand");
    EXPECT_FLOAT_EQ(s.Stage()->transform()->localPosition.x, 300) << "the speaker's slot comes to the middle";

    s.Read();
    // The third cut names アカリ without 出, so only the expression changes. Its speaker トウマ has no
    // slot, so the stage has nothing to slide to.
    s.Read();
    EXPECT_EQ(s.Text(), "三");
    EXPECT_EQ(face->sprite->name, "akari_pose_笑顔");
    EXPECT_EQ(body->sprite->name, "akari_stand") << "the costume stays";
    EXPECT_FLOAT_EQ(s.Stage()->transform()->localPosition.x, 300) << "a speaker off stage moves nothing";

    s.Read();
    EXPECT_FLOAT_EQ(s.Alpha("Stage/Slot2"), 1) << "without time= the fade takes no time";
    // 反転 mirrors the character through a negative x scale.
    EXPECT_FLOAT_EQ(s.At("Stage/Slot2")->transform()->localScale.x, -1);
    EXPECT_FLOAT_EQ(s.Stage()->transform()->localPosition.x, 0);
    s.Read();
    // アカリ still holds Slot1, but entering again neither reuses nor frees it; the list grows to
    // three with the same name twice.
    ASSERT_EQ(s.Stage()->AppendedCharacter().size(), 3u) << "a second entrance takes the next slot";
    EXPECT_EQ(s.At("Stage/Slot3")->GetComponent<CharacterView>()->CaracterVO()->Name(), "アカリ");

    // A slide asked for during a slide is dropped.
    s.Stage()->AppendEffect(100);
    s.Stage()->AppendEffect(-100);
    s.h.Step(0.3);
    EXPECT_FLOAT_EQ(s.Stage()->transform()->localPosition.x, 100);
}

// A time in quotes is no whole number: the fade cannot start, the fault is logged with the
// word, and the next tap goes on.
TEST(MacroRunner, AQuotedFadeTimeIsLoggedAndTheSceneGoesOn) {
    MacroScene s;
    s.Play("[アカリ 出 time=\"500\" 通常服 真顔]\n六\n\n七\n\n");
    // The quotes stay part of the value, which is why the logged word shows them.
    EXPECT_TRUE(s.h.Logged("整数ではありません:\"500\""));
    s.Read();
    EXPECT_EQ(s.Text(), "七");
}

TEST(MacroRunner, ABlackOutWaitsWholeSecondsThenMovesOn) {
    MacroScene s;
    // The fraction is dropped, so 2.5 waits 2000 ms. A wait of the full 2.5 s would still hide the
    // window at the check 2.2 s after Play.
    s.At("Effect")->GetComponent<EffectView>()->blackOutWaitTime = 2.5f;
    s.Play("[暗転共通]\n[messageoff]\n\n[暗転解除]\n[messageon]\n戻った\n\n");
    // The first cut has no text and hides the window. No tap follows in this test, so the wait
    // alone must bring the second cut.
    EXPECT_FALSE(s.At("Window")->activeSelf());
    s.h.Step(1.2);
    EXPECT_FLOAT_EQ(s.At("Effect/BlackOut")->GetComponent<gh::Image>()->color.a, 1);
    s.h.Step(0.6);
    EXPECT_FALSE(s.At("Window")->activeSelf()) << "still waiting at 1.8 s";
    s.h.Step(0.4);
    EXPECT_TRUE(s.At("Window")->activeSelf()) << "moved on after 2000 ms";
    s.h.Step(1.2);
    EXPECT_FLOAT_EQ(s.At("Effect/BlackOut")->GetComponent<gh::Image>()->color.a, 0);
}

// A macro that does not parse reaches the starter, which logs it; the room goes on.
TEST(MacroRunner, AFaultyMacroIsLoggedWithItsWordAndNothingOpens) {
    MacroScene s;
    // Called directly, the controller throws to its caller while parsing, before anything is
    // shown.
    EXPECT_THROW(s.controller->StartADV("よい\n\n[nope]\n\n", [] {}), gh::ContentError);
    auto text = std::make_shared<gh::TextAsset>();
    // The path stands at the front of the logged message and tells which macro is at fault.
    text->path = "macros/broken.txt";
    text->text = "[bg file]\n\n";
    auto* go = gh::GameObject::Create("Starter");
    // The object stays inactive until the macro is assigned, so that the starter finds its text
    // when it is activated.
    go->SetActive(false);
    go->AddComponent<StubADVStarter>()->sampleMacro = text;
    go->SetActive(true);
    s.h.Step(1);
    EXPECT_TRUE(s.h.Logged("macros/broken.txt: 値に「=」がありません:file"));
    EXPECT_FALSE(s.Open());
    EXPECT_TRUE(s.h.Tap("EscapeGame/EscapeCanvas/MessageWindow")) << "the room still answers";
}

}  // namespace
