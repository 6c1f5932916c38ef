/*
 * Steps a headless engine through game time and checks dialogs, tweens, scene transitions, the tap
 * effect and the blur between steps. Each test has its own Harness, held directly, inside Dialogs
 * or in the Scenes fixture, and its constructor and destructor reset the process-wide engine state
 * that would otherwise carry over to the next test. Time moves only when the harness runs frames,
 * so a check made straight after a call sees the state before any tween has advanced. Scenes and
 * templates are JSON fixtures that must be written before the Load that reads them. Step lengths
 * land a little before or after a threshold, not on it, because time advances in whole frames.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/PostProcess.h"
#include "engine/backend/Renderer.h"
#include "engine/object/Find.h"
#include "engine/rx/Subject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "story/ui/BaseDialog.h"
#include "story/ui/ConfirmDialog.h"
#include "story/ui/Dialog.h"
#include "story/ui/DoBlur.h"
#include "story/ui/MyTweener.h"
#include "story/ui/SceneLoadButton.h"
#include "story/ui/SceneLoadTweenTargetView.h"
#include "story/ui/SceneLoaderComponent.h"
#include "story/ui/SceneLoaderWithTween.h"
#include "story/ui/TapEffect.h"
#include "story/ui/TapEffectManager.h"
#include "tests/support/Harness.h"

namespace {

float ScaleX(gh::GameObject* go) { return go->transform()->localScale.x; }

// Two dialogs side by side, each with a panel that zooms.
struct Dialogs {
    // Must be built before any object is made, because its constructor resets the world. The two
    // pointers below are borrowed, and nothing here deletes them.
    gh::test::Harness h;
    Dialog* a;
    Dialog* b;
    Dialogs() {
        a = Make("A");
        b = Make("B");
    }
    // The zoom acts on the child panel, not on the dialog's own object, so the tests read the
    // scale from tweenTarget. No CanvasGroup is added here, yet the tests read one from the panel
    // once the dialog has opened.
    static Dialog* Make(const char* name) {
        auto* dialog = gh::GameObject::Create(name, nullptr, true)->AddComponent<Dialog>();
        dialog->tweenTarget = gh::GameObject::Create("Panel", dialog->transform(), true);
        return dialog;
    }
};

TEST(Dialog, ASecondZoomWithinItsTimeStopsTheFirstWhereItIs) {
    Dialogs d;
    d.a->Open();
    d.h.Step(0.1);
    // Has to lie strictly between the two ends. If the zoom had already finished, the equality
    // check further down would hold without proving that anything was stopped.
    float halfway = ScaleX(d.a->tweenTarget.get());
    EXPECT_GT(halfway, 0.8f);
    EXPECT_LT(halfway, 1.f);
    // A different dialog opens, yet it is the first one's zoom that stops, so the running zoom is
    // shared between dialogs. After another 0.5 s the first panel still has exactly the sampled
    // scale.
    d.b->Open();
    d.h.Step(0.5);
    EXPECT_FLOAT_EQ(ScaleX(d.a->tweenTarget.get()), halfway);
    EXPECT_FLOAT_EQ(ScaleX(d.b->tweenTarget.get()), 1.f);
    // The fades are not zooms: both dialogs became opaque.
    EXPECT_FLOAT_EQ(d.a->tweenTarget->GetComponent<gh::CanvasGroup>()->alpha, 1.f);
}

TEST(Dialog, CloseZoomsOutAndDeactivatesASecondLater) {
    Dialogs d;
    d.a->Open();
    d.h.Step(0.5);
    d.a->Close();
    // The zoom and fade are over well before the object is switched off, so at this point the
    // dialog is invisible but still active.
    d.h.Step(0.35);
    EXPECT_FLOAT_EQ(ScaleX(d.a->tweenTarget.get()), 0.8f);
    EXPECT_FLOAT_EQ(d.a->tweenTarget->GetComponent<gh::CanvasGroup>()->alpha, 0.f);
    EXPECT_TRUE(d.a->gameObject()->activeSelf());
    // 0.35 + 0.6 puts this 0.95 s after Close, just short of the second; the next step makes it
    // 1.05 s.
    d.h.Step(0.6);
    EXPECT_TRUE(d.a->gameObject()->activeSelf());
    d.h.Step(0.1);
    EXPECT_FALSE(d.a->gameObject()->activeSelf());
}

TEST(Dialog, ReopeningWhileTheCloseWaitsKeepsItOpen) {
    Dialogs d;
    d.a->Open();
    d.h.Step(0.5);
    d.a->Close();
    d.h.Step(0.5);
    d.a->Open();
    // Reaches 1.5 s after Close, past the moment the pending deactivation was due, so it would
    // have shown here had reopening not cancelled it.
    d.h.Step(1.0);
    EXPECT_TRUE(d.a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ScaleX(d.a->tweenTarget.get()), 1.f);
}

TEST(Dialog, AnswersAreReportedWithoutClosing) {
    Dialogs d;
    d.a->Open();
    std::vector<DialogSelect> answers;
    d.a->DealogResult().Subscribe([&](DialogSelect s) { answers.push_back(s); });
    d.a->SelectNegative();
    d.a->SelectPostive();
    EXPECT_EQ(answers, (std::vector<DialogSelect>{DialogSelect::NEGATIVE, DialogSelect::POSTIVE}));
    // Longer than the one second a close takes to deactivate the object, so an answer that had
    // started a close would be caught.
    d.h.Step(1.5);
    EXPECT_TRUE(d.a->gameObject()->activeSelf());
}

// A question's action runs once however often the player agrees, only the last question asked
// counts, a no runs nothing, and a notice hides the declining button and centres the other.
TEST(ConfirmDialog, AnActionRunsOnceOnYesAndOnlyTheLastQuestionCounts) {
    Dialogs d;
    auto* confirm = d.a->gameObject()->AddComponent<ConfirmDialog>();
    confirm->dialog = d.a;
    confirm->okButton = gh::GameObject::Create("Ok", d.a->transform(), true);
    // 190 is the button's place beside the other one. Tell moves it to 0 and a later Ask has to
    // bring it back to this value.
    confirm->okButton->transform()->localPosition = {190, -190, 0};
    confirm->cancelButton = gh::GameObject::Create("Cancel", d.a->transform(), true);
    std::vector<std::string> ran;
    confirm->Ask("t", "first", "ok", [&] { ran.push_back("first"); });
    // Asked while the first question is still unanswered, so its action replaces the first one,
    // which then never runs.
    confirm->Ask("t", "second", "ok", [&] { ran.push_back("second"); });
    d.a->SelectPostive();
    d.a->SelectPostive();  // a second tap while it closes
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    // Unlike a bare Dialog, an answered ConfirmDialog closes itself; 1.1 s takes it past the
    // delayed deactivation.
    d.h.Step(1.1);
    EXPECT_FALSE(confirm->IsOpen());

    confirm->Ask("t", "third", "ok", [&] { ran.push_back("third"); });
    d.a->SelectNegative();
    // The no has already dropped the pending action, so this yes finds nothing to run and the
    // count stays at the one entry left by "second".
    d.a->SelectPostive();
    EXPECT_EQ(ran.size(), 1u) << "no, then nothing pending";

    confirm->Tell("t", "told", "close");
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_FALSE(confirm->cancelButton->activeSelf());
    EXPECT_FLOAT_EQ(confirm->okButton->transform()->localPosition.x, 0);
    d.a->SelectPostive();
    // No frame runs between the yes and this question, so the button layout cannot depend on the
    // previous close having finished.
    confirm->Ask("t", "again", "ok", [] {});
    EXPECT_TRUE(confirm->cancelButton->activeSelf());
    EXPECT_FLOAT_EQ(confirm->okButton->transform()->localPosition.x, 190) << "back beside the other";
}

TEST(BaseDialog, ZoomsInOnStartAndClosingCallsBackOnceThenRemovesIt) {
    gh::test::Harness h;
    auto* dialog = gh::GameObject::Create("Notice", nullptr, true)->AddComponent<BaseDialog>();
    int closed = 0;
    dialog->Initialize([&] { ++closed; });
    // One frame lets the zoom begin while leaving it unfinished.
    h.Frames(1);
    EXPECT_LT(ScaleX(dialog->gameObject()), 1.f);
    h.Step(0.4);
    EXPECT_FLOAT_EQ(ScaleX(dialog->gameObject()), 1.f);
    // Taken before Close because a Ref tests false once its object is destroyed, which a raw
    // pointer could not show.
    gh::Ref<BaseDialog> alive = dialog;
    dialog->Close();
    h.Step(0.2);
    EXPECT_EQ(closed, 0);
    // Now 0.4 s after Close: the callback has run exactly once and the object is gone, while at
    // 0.2 s neither was due.
    h.Step(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(alive);
}

TEST(MyTweener, DelayedGroupsStartTheirFadesAHundredAndFiftyMillisecondsApart) {
    gh::test::Harness h;
    std::vector<gh::CanvasGroup*> groups;
    for (int i = 0; i < 3; ++i) {
        auto* go = gh::GameObject::Create("Row" + std::to_string(i), nullptr, true);
        go->transform()->localPosition = {0, 100.f * i, 0};
        groups.push_back(go->AddComponent<gh::CanvasGroup>());
    }
    // Shifts the later rows by one, so index 2 is Row1 and index 3 is Row2. With a first start at
    // 0.5 s and 0.15 s per index, the starts are 0.5, 0.65 (empty), 0.8 and 0.95 s.
    groups.insert(groups.begin() + 1, nullptr);  // an empty entry still takes its turn
    MyTweener::FadeInCanvasGroupDelayed(groups);
    // The offset is applied by the call itself, before any frame: Row0 was placed at 0 and already
    // stands at 40.
    EXPECT_EQ(groups[0]->transform()->localPosition.y, 40.f);
    // On scaled time the first check, at 0.52 s, would be only 0.26 s into the wait and no group
    // would have started.
    gh::Time::SetTimeScale(0.5);  // the fades run on unscaled time
    // Takes indices into the list with the empty entry, so it must not be called with 1.
    auto started = [&](int i) { return groups[i]->alpha > 0; };
    h.Step(0.5 + 0.02);
    EXPECT_TRUE(started(0));
    h.Step(0.15);  // 0.67: the empty entry held 0.65
    EXPECT_FALSE(started(2));
    h.Step(0.15);  // 0.82
    EXPECT_TRUE(started(2));
    EXPECT_FALSE(started(3));
    h.Step(0.15);  // 0.97
    EXPECT_TRUE(started(3));
    h.Step(0.5);
    EXPECT_FLOAT_EQ(groups[3]->alpha, 1.f);
    // 200 is where Row2 was first placed, so the starting offset is gone once its fade ends.
    EXPECT_FLOAT_EQ(groups[3]->transform()->localPosition.y, 200.f);
    gh::Time::SetTimeScale(1);
}

// Two scenes, each with a screen root that animates, and the touch shield resource.
class Scenes : public ::testing::Test {
  protected:
    // Both scenes use the same object paths, so "Canvas/Screen/Go" resolves in whichever is
    // loaded. The button in A leads to B and the one in B leads to A.
    void SetUp() override {
        // Fully transparent but still an Image on a canvas sorted at 100, so it can take presses
        // without being seen.
        h.Write("resources/Shiled.json",
                R"({"name": "Shiled", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 100},
                    {"type": "Image", "color": "#00000000"}]})");
        for (const char* scene : {"A", "B"}) {
            h.Write(
                std::string("scenes/") + scene + ".json",
                std::string(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
                  "children": [{"name": "Screen", "rect": {"size": [1080, 1920]}, "components": [
                     {"type": "SceneLoadTweenTargetView", "tweenType": "SlideOutToLeft"}], "children": [
                     {"name": "Go", "rect": {"size": [300, 120]}, "components": [{"type": "Image"},
                       {"type": "SceneLoadButton", "scene": ")") +
                    (scene[0] == 'A' ? "B" : "A") + R"(", "tweenType": "CenterScale"}]}]}]}]})");
        }
        // Has no SceneLoadTweenTargetView, so leaving it gives the loader nothing to animate.
        h.Write("scenes/Bare.json", R"({"objects": [{"name": "Nothing"}]})");
        h.Load("A");
        // Counting starts after A has loaded, so loads holds only the scene changes a test causes
        // itself.
        loads = 0;
        gh::SceneManager::sceneLoaded().Connect([this](gh::Scene*, gh::LoadSceneMode) { ++loads; });
    }
    std::string Active() { return gh::SceneManager::GetActiveScene()->name; }
    // Looks the object up afresh on each call. A pointer kept from it is good only while that
    // scene stays loaded.
    gh::Transform* Screen() { return h.FindPath("Canvas/Screen")->transform(); }

    gh::test::Harness h;
    int loads = 0;
};

TEST_F(Scenes, SlideOutToLeftMovesTheScreenAwayThenTheNewSceneAppears) {
    h.Step(0.5);
    SceneLoaderWithTween::LoadScene("B", SceneLoadTweenType::SlideOutToLeft);
    EXPECT_TRUE(SceneLoaderWithTween::loading);
    EXPECT_NE(gh::FindFirst<gh::Canvas>(), nullptr);
    gh::Transform* screen = Screen();
    // The slide does not begin at once: at 0.04 s the screen has not moved, at 0.19 s it is on its
    // way, and by 0.34 s the scene has changed.
    h.Step(0.04);
    EXPECT_FLOAT_EQ(screen->localPosition.x, 0);
    h.Step(0.15);
    EXPECT_LT(screen->localPosition.x, -100);
    EXPECT_GT(screen->localPosition.x, -1900);
    EXPECT_EQ(Active(), "A");
    h.Step(0.15);
    EXPECT_EQ(Active(), "B");
    EXPECT_FALSE(SceneLoaderWithTween::loading);
    EXPECT_EQ(SceneLoaderWithTween::prevSceneName, "A");
}

TEST_F(Scenes, ReturnLoadSceneGoesBackAndForthBetweenTheLastTwo) {
    SceneLoaderWithTween::LoadScene("B", SceneLoadTweenType::CenterScale);
    h.Step(1.0);
    ASSERT_EQ(Active(), "B");
    // Each change records the scene being left, so after A to B this returns to A and makes B the
    // previous one, and the next call goes to B again.
    SceneLoaderWithTween::ReturnLoadScene();
    h.Step(1.0);
    EXPECT_EQ(Active(), "A");
    SceneLoaderWithTween::ReturnLoadScene();
    h.Step(1.0);
    EXPECT_EQ(Active(), "B");
}

TEST_F(Scenes, APressWhileALoadRunsDoesNothingAndTheShieldTakesPresses) {
    h.Step(1.0);
    // Input::Tap is called directly, not through the harness, so no frame runs and the load is
    // seen at its very start.
    ASSERT_TRUE(gh::Input::Tap(h.FindPath("Canvas/Screen/Go")));
    EXPECT_TRUE(SceneLoaderWithTween::loading);
    std::string reason;
    EXPECT_FALSE(gh::Input::Tap(h.FindPath("Canvas/Screen/Go"), &reason));
    EXPECT_NE(reason.find("Shiled"), std::string::npos) << reason;
    // Calls the loader without a button, so the shield plays no part: the running load itself must
    // turn the request away. Otherwise Bare would end up active or loads would exceed 1.
    SceneLoaderWithTween::LoadScene("Bare", SceneLoadTweenType::CenterScale);
    h.Step(1.0);
    EXPECT_EQ(Active(), "B");
    EXPECT_EQ(loads, 1);
}

TEST_F(Scenes, TheEnteringScreenIsShieldedForThreeQuartersOfASecond) {
    SceneLoaderWithTween::LoadScene("B", SceneLoadTweenType::SlideOutToLeft);
    h.Step(0.4);
    ASSERT_EQ(Active(), "B");
    EXPECT_FALSE(gh::Input::CanTap(h.FindPath("Canvas/Screen/Go")));
    // B was already active at 0.4 s, so at 1.2 s at least 0.8 s have passed since it appeared,
    // which is beyond the 0.75 s shield.
    h.Step(0.8);
    std::string reason;
    EXPECT_TRUE(gh::Input::CanTap(h.FindPath("Canvas/Screen/Go"), &reason)) << reason;
}

TEST_F(Scenes, WithoutATargetViewTheSceneChangesAtOnce) {
    SceneLoaderWithTween::LoadScene("Bare", SceneLoadTweenType::CenterScale);
    h.Step(1.0);
    ASSERT_EQ(Active(), "Bare");
    SceneLoaderWithTween::LoadScene("A", SceneLoadTweenType::SlideOutToLeft);
    // Two frames are about 0.033 s, too short for the slide that was asked for, so the change
    // cannot have waited for a tween.
    h.Frames(2);
    EXPECT_EQ(Active(), "A");
}

TEST_F(Scenes, SceneLoaderComponentHoldsTheNextSceneForItsDelay) {
    auto* loader = gh::GameObject::Create("Loader")->AddComponent<SceneLoaderComponent>();
    loader->sceneName = "Bare";
    loader->delay = 1.5f;
    loader->LoadSceneAsync();
    // The second call during the wait must not queue another load, which the final count of 1
    // confirms.
    loader->LoadSceneAsync();
    h.Step(1.4);
    EXPECT_EQ(Active(), "A");
    h.Step(0.2);
    EXPECT_EQ(Active(), "Bare");
    EXPECT_EQ(loads, 1);
}

TEST(TapEffectManager, ATapLeavesAnEffectUnderTheFingerForOneSecond) {
    gh::test::Harness h;
    h.Write("templates/Tap.json", R"({"name": "Tap", "components": [{"type": "TapEffect"}]})");
    // The camera stands at (540, 960), the middle of a 1080 by 1920 screen, so the tap point and
    // the world position are expected to share the same x and y. The effect belongs at z 0, not at
    // the camera's -10.
    h.Write("scenes/Taps.json", R"({"objects": [
        {"name": "EffectCamera", "tag": "EffectCamera", "position": [540, 960, -10], "components": [{"type": "Camera"}]},
        {"name": "Taps", "components": [{"type": "TapEffectManager",
          "mTapEffectTemplate": {"template": "templates/Tap", "component": "TapEffect"}}]}]})");
    h.Load("Taps");
    gh::Input::Click({300, 400});
    // The click is handled, and the effect created, during this frame.
    h.Frames(1);
    auto effects = gh::FindAll<TapEffect>();
    ASSERT_EQ(effects.size(), 1u);
    gh::Vec3 at = effects[0]->transform()->position();
    EXPECT_NEAR(at.x, 300, 0.01);
    EXPECT_NEAR(at.y, 400, 0.01);
    EXPECT_NEAR(at.z, 0, 0.01);
    h.Step(1.1);
    EXPECT_TRUE(gh::FindAll<TapEffect>().empty());
}

// The headless screen after a frame, read back from a screenshot.
struct Shot {
    SDL_Surface* surface = nullptr;
    // Leaves surface null when the image cannot be loaded or converted, so callers must check it
    // before using Red. Converting to ARGB8888 gives Red one known pixel layout whatever the file
    // held.
    explicit Shot(const std::filesystem::path& file) {
        EXPECT_TRUE(gh::Renderer::SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Shot() { SDL_FreeSurface(surface); }
    // Red channel at a reference point (origin lower left).
    int Red(int x, int y) const {
        // Image rows run from the top while y counts from the bottom: in a 1920-high image y = 960
        // is row 959. The pitch is in bytes, so the row is found on a byte pointer before it is
        // read as 32-bit pixels, with red in bits 16 to 23.
        auto* row = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        return (reinterpret_cast<const uint32_t*>(row)[x] >> 16) & 0xFF;
    }
};

TEST(DoBlur, TheBlurRisesOverPointFourSecondsAndBlursTheDrawnFrame) {
    gh::test::Harness h;
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    // The white image is 540 wide and centred 270 left of the middle of the screen, so it covers x
    // from 0 to 540. That puts 530 just inside the white and 550 just inside the black.
    h.Write("scenes/Title.json", R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#000000"}]},
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
          {"name": "Left", "position": [-270, 0, 0], "rect": {"size": [540, 1920]},
           "components": [{"type": "Image", "color": "#FFFFFF"}]}]},
        {"name": "Effects", "id": "fx", "components": [{"type": "MobilePostProcessing"},
          {"type": "DoBlur", "mobilePostProcessing": {"ref": "fx", "component": "MobilePostProcessing"}}]}]})");
    h.Load("Title");
    auto shots = h.dataDir() / "shots";
    {
        Shot sharp(shots / "sharp.png");
        ASSERT_NE(sharp.surface, nullptr);
        EXPECT_EQ(sharp.Red(530, 960), 255);
        EXPECT_EQ(sharp.Red(550, 960), 0);
    }
    h.FindPath("Effects")->GetComponent<DoBlur>()->Blur();
    h.Step(0.2);
    // Halfway through 0.4 s the blur should be 0.5. One frame changes it by about 0.042, so the
    // tolerance allows for being a single frame off.
    EXPECT_NEAR(gh::PostProcess::blur(), 0.5f, 0.06f);
    h.Step(0.25);
    EXPECT_FLOAT_EQ(gh::PostProcess::blur(), 1.f);
    EXPECT_FLOAT_EQ(gh::PostProcess::bloom(), 1.f);
    Shot blurred(shots / "blurred.png");
    ASSERT_NE(blurred.surface, nullptr);
    // The edge at x = 540 is spread over both sides; far from it the halves keep their colours.
    EXPECT_LT(blurred.Red(530, 960), 250);
    EXPECT_GT(blurred.Red(550, 960), 10);
    EXPECT_GT(blurred.Red(200, 960), 240);
    EXPECT_LT(blurred.Red(900, 960), 60);
    // The blur amount is global to PostProcess, so disabling the effect has to set it back to 0 or
    // it would go on blurring later frames.
    h.FindPath("Effects")->SetActive(false);
    EXPECT_EQ(gh::PostProcess::blur(), 0.f);
}

}  // namespace
