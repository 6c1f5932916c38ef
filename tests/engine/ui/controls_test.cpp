/*
 * Tests interface controls by writing small scene files, loading them and driving them with
 * simulated presses, taps, typing and time steps. It covers three things: the colour a button
 * shows as it is pressed or as its surroundings change, the calls that a scene file attaches to a
 * control's events, and the named states an animator plays. Changes are made either between frames
 * or from inside a component's Update, because a control must show the right state at the end of
 * that same frame. Checks then read the objects' own fields, such as tint, active flag and
 * position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "tests/support/Harness.h"

namespace {

TEST(ButtonTransition, TintsThePressedButtonUnlessSetToNone) {
    gh::test::Harness h;
    h.Write("scenes/Buttons.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Tint", "position": [-300, 0, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "Button", "colors": {"pressedColor": "#808080"}}]},
        {"name": "Plain", "position": [300, 0, 0], "rect": {"size": [200, 200]},
         "components": [{"type": "Image"}, {"type": "Button", "transition": "None"}]}]}]})");
    h.Load("Buttons");
    auto image = [&](const char* name) {
        return h.FindPath(std::string("Canvas/") + name)->GetComponent<gh::Image>();
    };
    // The scene's #808080 has 0x80, or 128 of 255, in each colour channel.
    const gh::Color grey(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1);

    // The canvas centre lies at (540, 960), so Tint, placed at x -300, is pressed in its middle at
    // 540 - 300 = 240. Plain is likewise at 540 + 300 = 840. The colour must change with the press
    // itself, as no frame runs before the check.
    gh::Input::Press({240, 960});
    EXPECT_EQ(image("Tint")->drawColor(), grey);
    gh::Input::Release({240, 960});
    EXPECT_EQ(image("Tint")->drawColor(), gh::Color::white());

    gh::Input::Press({840, 960});
    EXPECT_EQ(image("Plain")->drawColor(), gh::Color::white());
    gh::Input::Release({840, 960});

    // Switching to None while pressed puts the plain colour back.
    gh::Input::Press({240, 960});
    h.FindPath("Canvas/Tint")->GetComponent<gh::Button>()->transition = gh::Transition::None;
    // The assignment alone is not expected to repaint the button; the change has to show once a
    // frame has run.
    h.Frames(1);
    EXPECT_EQ(image("Tint")->drawColor(), gh::Color::white());
    gh::Input::Release({240, 960});

    // A button made non-interactable shows its disabled colour.
    h.FindPath("Canvas/Plain")->GetComponent<gh::Button>()->transition = gh::Transition::ColorTint;
    // The button's own flag is left alone. The group sits on the canvas above it, and that is
    // enough to make the button non-interactable.
    h.FindPath("Canvas")->AddComponent<gh::CanvasGroup>()->interactable = false;
    h.Frames(1);
    // The scene gives Plain no colours, so this is the alpha of the default disabled colour.
    EXPECT_FLOAT_EQ(image("Plain")->drawColor().a, 128 / 255.0f);
}

// Runs a change from its Update, in the middle of a frame as game code makes one.
struct MidFrame : gh::Component {
    std::function<void()> change;
    void Update() override {
        // Taking the function out before running it makes the change happen once, not in each
        // later frame.
        if (auto run = std::exchange(change, nullptr)) run();
    }
};

// A button keeps showing whether it is interactable when what decides it changes after it was
// first shown: groups above it, its place, its own flag. The change made in a frame's Update shows
// at the end of that frame, as when the state was looked at every frame.
TEST(ButtonTransition, TheShownStateFollowsLaterChangesInTheFrameTheyAreMade) {
    struct Scene {
        gh::test::Harness& h;
        // Kept as a pointer because some cases move the button, after which its old path no longer
        // finds it.
        gh::Button* found;
        gh::GameObject* find(const char* path) const {
            // An empty path stands for the canvas itself.
            return h.FindPath(*path ? std::string("Canvas/") + path : std::string("Canvas"));
        }
        gh::CanvasGroup* group(const char* path) const { return find(path)->GetComponent<gh::CanvasGroup>(); }
        gh::Button* button() const { return found; }
        gh::Transform* locked() const { return find("Locked")->transform(); }
    };
    struct Case {
        const char* name;
        std::function<void(const Scene&)> before;  // done between frames, shown first
        std::function<void(const Scene&)> change;  // done in the next frame's Update
        bool disabledAfter;
    };
    // Cases that end interactable need a first step that disables the button, while those that end
    // disabled start from the scene as loaded and leave that step null.
    const std::vector<Case> cases = {
        {"the group above turns off", nullptr, [](const Scene& s) { s.group("Open")->interactable = false; },
         true},
        {"the group above turns on again", [](const Scene& s) { s.group("Open")->interactable = false; },
         [](const Scene& s) { s.group("Open")->interactable = true; }, false},
        {"the button's own flag", nullptr, [](const Scene& s) { s.button()->interactable = false; }, true},
        {"the button moved under a disabled group", nullptr,
         [](const Scene& s) { s.button()->transform()->SetParent(s.locked(), false); }, true},
        {"a parent of the button moved under a disabled group", nullptr,
         [](const Scene& s) { s.find("Open/Panel")->transform()->SetParent(s.locked(), false); }, true},
        {"the button moved out from under a disabled group",
         [](const Scene& s) { s.button()->transform()->SetParent(s.locked(), false); },
         [](const Scene& s) { s.button()->transform()->SetParent(s.find("Open")->transform(), false); },
         false},
        {"a disabled group added above", nullptr,
         [](const Scene& s) { s.find("Open/Panel")->AddComponent<gh::CanvasGroup>()->interactable = false; },
         true},
        {"the disabling group switched off", [](const Scene& s) { s.group("Open")->interactable = false; },
         [](const Scene& s) { s.group("Open")->SetEnabled(false); }, false},
        {"the disabling group destroyed", [](const Scene& s) { s.group("Open")->interactable = false; },
         [](const Scene& s) { gh::World::Get().DestroyImmediate(s.group("Open")); }, false},
        {"a group below the disabling one ignores it",
         [](const Scene& s) { s.find("")->AddComponent<gh::CanvasGroup>()->interactable = false; },
         [](const Scene& s) { s.group("Open")->ignoreParentGroups = true; }, false},
        {"the group turned on again while its object was hidden, then shown",
         [](const Scene& s) {
             // The order matters: the group is allowed again only after its object is hidden. The
             // button is expected to keep its disabled tint while hidden, and showing the object
             // must bring the tint up to date.
             s.group("Open")->interactable = false;
             s.find("Open")->SetActive(false);
             s.group("Open")->interactable = true;
         },
         [](const Scene& s) { s.find("Open")->SetActive(true); }, false},
    };
    // The scene's button names no colours of its own, so it uses the defaults of a ColorBlock.
    const gh::Color disabled = gh::ColorBlock{}.disabledColor;
    for (const Case& c : cases) {
        // A fresh harness and scene for each case, since the changes move, disable and destroy
        // objects.
        gh::test::Harness h;
        h.Write("scenes/Groups.json", R"({"objects": [
          {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Open", "rect": {}, "components": [{"type": "CanvasGroup"}], "children": [
              {"name": "Panel", "rect": {}, "children": [
                {"name": "Button", "rect": {"size": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
            {"name": "Locked", "rect": {}, "components": [{"type": "CanvasGroup", "interactable": false}]}]}]})");
        h.Load("Groups");
        const Scene s{h, h.FindPath("Canvas/Open/Panel/Button")->GetComponent<gh::Button>()};
        // Sits on the canvas, which stays active in every case. On "Open" its Update would not run
        // while that object is hidden.
        auto* mid = s.find("")->AddComponent<MidFrame>();
        // Lets the button show its first state before anything is changed. The two frames after
        // the first step do the same for that step.
        h.Frames(2);
        if (c.before) c.before(s);
        h.Frames(2);
        gh::Image* image = s.button()->GetComponent<gh::Image>();
        const bool disabledBefore = image->tint == disabled;
        // Captures the case and the scene by reference, which is sound because the function runs
        // within the next call, while both still exist.
        mid->change = [&] { c.change(s); };
        // Exactly one frame: a button that caught up a frame later would fail the checks below.
        h.Frames(1);
        // Guards the table itself, as a case whose tint was already right beforehand would prove
        // nothing.
        EXPECT_NE(disabledBefore, c.disabledAfter) << c.name << ": the case must change what is shown";
        EXPECT_EQ(image->tint == disabled, c.disabledAfter) << c.name;
        // What is shown must also agree with what the button reports about itself.
        EXPECT_EQ(image->tint == disabled, !s.button()->IsInteractable()) << c.name;
    }
}

TEST(SceneCalls, ButtonsRunTheCallsWrittenInTheSceneFile) {
    gh::test::Harness h;
    h.Write("scenes/Calls.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Close", "rect": {"size": [200, 200]}, "components": [{"type": "Image"},
          {"type": "Button", "onClick": [
            {"target": {"ref": "panel"}, "method": "SetActive", "argument": false},
            {"target": {"ref": "fade", "component": "Animator"}, "method": "Play", "argument": "Out"}]}]},
        {"name": "Panel", "id": "panel", "position": [0, 500, 0], "rect": {}},
        {"name": "Fade", "id": "fade", "rect": {}, "components": [{"type": "CanvasGroup"},
          {"type": "Animator", "states": [{"name": "Out", "tracks": [{"property": "alpha", "keys": [[0, 1], [1, 0]]}]}]}]}
      ]}]})");
    h.Load("Calls");
    int listened = 0;
    h.FindPath("Canvas/Close")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++listened; });
    // One tap has to run both calls from the file, hiding the panel and playing "Out", as well as
    // the listener added in code.
    ASSERT_TRUE(gh::Input::Tap(h.FindPath("Canvas/Close")));
    EXPECT_FALSE(h.FindPath("Canvas/Panel")->activeSelf());
    EXPECT_EQ(h.FindPath("Canvas/Fade")->GetComponent<gh::Animator>()->GetCurrentAnimatorStateInfo().name,
              "Out");
    EXPECT_EQ(listened, 1);
    // RemoveAllListeners drops the code's listeners only.
    auto* button = h.FindPath("Canvas/Close")->GetComponent<gh::Button>();
    button->onClick.RemoveAllListeners();
    // The two calls from the scene file are still there.
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 2);

    // A copy's calls point into the copy; calls to objects outside it stay with those.
    gh::GameObject* copy = gh::Instantiate(h.FindPath("Canvas"));
    // The new name keeps the paths of the copy and the original apart.
    copy->name = "Copy";
    // The first tap hid the original panel. It is shown again so that a copied call still pointing
    // at the original would be noticed.
    h.FindPath("Canvas/Panel")->SetActive(true);
    ASSERT_TRUE(gh::Input::Tap(h.FindPath("Copy/Close")));
    EXPECT_FALSE(h.FindPath("Copy/Panel")->activeSelf());
    EXPECT_TRUE(h.FindPath("Canvas/Panel")->activeSelf());
    gh::Destroy(copy);
    h.Frames(1);

    struct Bad {
        const char* call;
        const char* message;
    };
    // Four mistakes in a call: an unknown method, a missing argument, an argument of the wrong
    // type and an unknown target. Each must stop the scene from loading, rather than wait for the
    // button to be clicked.
    for (const Bad& bad : {
             Bad{R"({"target": {"ref": "panel"}, "method": "Explode"})",
                 "no method \"Explode\" on GameObject"},
             Bad{R"({"target": {"ref": "panel"}, "method": "SetActive"})",
                 "\"SetActive\" needs an \"argument\""},
             Bad{R"({"target": {"ref": "panel"}, "method": "SetActive", "argument": "yes"})",
                 "onClick[0].argument"},
             Bad{R"({"target": {"ref": "nobody"}, "method": "SetActive", "argument": true})", "nobody"},
         }) {
        // The rest of the scene is valid and does hold an object with the id "panel", so only the
        // inserted call can be at fault.
        h.Write("scenes/Bad.json", std::string(R"({"objects": [{"name": "B", "rect": {},
            "components": [{"type": "Button", "onClick": [)") +
                                       bad.call + R"(]}]},
            {"name": "P", "id": "panel"}]})");
        try {
            gh::SceneManager::LoadNow("Bad");
            ADD_FAILURE() << "loaded: " << bad.call;
        } catch (const gh::ContentError& e) {
            // The message must name both the mistake and the scene file, so that an author can
            // find it.
            EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("scenes/Bad.json"), std::string::npos) << e.what();
        }
    }
}

// A click carries no value, so SetActive without an argument is refused above. The end of an edit
// carries the field's text, and that fills the gap here.
TEST(SceneCalls, AOneArgumentCallWithoutArgumentReceivesTheEventsOwn) {
    gh::test::Harness h;
    h.Write("scenes/Field.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "State", "rect": {"size": [300, 100]}, "components": [{"type": "Image"},
          {"type": "InputField", "onEndEdit": [{"target": {"ref": "stage", "component": "Animator"}, "method": "Play"}]}]},
        {"name": "Stage", "id": "stage", "rect": {}, "components": [
          {"type": "Animator", "states": [{"name": "Open", "tracks": []}, {"name": "Shut", "tracks": []}]}]}]}]})");
    h.Load("Field");
    auto* animator = h.FindPath("Canvas/Stage")->GetComponent<gh::Animator>();
    // TypeText also ends the edit, so the field's text reaches Play as the state's name. "Shut" is
    // the second state listed, so it cannot be mistaken for a default to the first.
    gh::Input::TypeText(h.FindPath("Canvas/State")->GetComponent<gh::InputField>(), "Shut");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shut"));
}

TEST(AnimatorStates, PlayNamedClipsOfAlphaPositionScaleAndActiveTracks) {
    gh::test::Harness h;
    h.Write("scenes/Anim.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Window", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0},
          {"type": "Animator", "states": [
            {"name": "Open", "tracks": [
              {"property": "alpha", "keys": [[0, 0], [0.5, 1]]},
              {"path": "Panel", "property": "position", "keys": [[0, 0, -200], [0.5, 0, 0]]},
              {"path": "Panel", "property": "scale", "keys": [[0, 0.5], [0.5, 1]]},
              {"path": "Panel/Badge", "property": "active", "keys": [[0, false], [0.25, true]]}]},
            {"name": "Pulse", "length": 1, "loop": true, "tracks": [
              {"path": "Panel", "property": "scale", "keys": [[0, 1, 1], [0.5, 2, 1.5], [1, 1, 1]]}]}]}],
         "children": [{"name": "Panel", "rect": {}, "children": [{"name": "Badge", "rect": {}}]}]}]}]})");
    h.Load("Anim");
    auto* animator = h.FindPath("Canvas/Window")->GetComponent<gh::Animator>();
    auto* group = h.FindPath("Canvas/Window")->GetComponent<gh::CanvasGroup>();
    gh::Transform* panel = h.FindPath("Canvas/Window/Panel")->transform();
    gh::GameObject* badge = h.FindPath("Canvas/Window/Panel/Badge");

    animator->Play("Open");
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the first frame shows at once";
    // Position keys hold the time, then x and y: [0, 0, -200] puts the panel at y -200 at time 0.
    EXPECT_EQ(panel->localPosition, gh::Vec3(0, -200, 0));
    EXPECT_FALSE(badge->activeSelf());
    // Halfway through the 0.5 second tracks: alpha is 0.5, y is halfway from -200 to 0, and scale
    // is 0.5 + 0.25 = 0.75. The active track does not blend; it switches at its key, which lies at
    // exactly 0.25.
    h.Step(0.25);
    EXPECT_NEAR(group->alpha, 0.5, 1e-4);
    EXPECT_NEAR(panel->localPosition.y, -100, 0.1);
    EXPECT_NEAR(panel->localScale.x, 0.75, 1e-4);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(animator->isPlaying());
    // The total is now 0.75 seconds, past the last keys at 0.5. The state has no loop, so it stops
    // there.
    h.Step(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "the last frame holds";
    // A scale key with a single number applies to all axes.
    EXPECT_EQ(panel->localScale, gh::Vec3(1, 1, 1));
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);

    animator->Play("Pulse");
    // In a loop of length 1, 1.5 seconds lands at 0.5, on the middle key with scale 2 by 1.5. Near
    // it x changes by 2 a second and y by 1, so the tolerances allow for about 0.025 and 0.03
    // seconds of frame rounding.
    h.Step(1.5);
    EXPECT_TRUE(animator->isPlaying()) << "a looping state goes on";
    EXPECT_NEAR(panel->localScale.x, 2, 0.05);
    EXPECT_NEAR(panel->localScale.y, 1.5, 0.03);

    // An unknown name is logged and leaves the current state in place; it does not throw.
    animator->Play("Missing");
    EXPECT_TRUE(h.Logged("no state named \"Missing\""));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Pulse"));
}

}  // namespace
