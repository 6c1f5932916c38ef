/*
 * Checks which control a press reaches when several lie under the pointer, and what reason is
 * given when a control cannot be tapped. A press goes to the topmost thing that blocks raycasts
 * and from there to a handler on it or above it in the hierarchy; it does not fall through to what
 * lies beneath. Most of this is a table of cases run on one scene, each in a fresh fixture: first
 * a raw click at a point, then a Tap aimed at the Front button under the same conditions. Canvases
 * are ordered among themselves by sorting order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Raycast.h"
#include "tests/support/Harness.h"

namespace {

// Two overlapping buttons on a canvas whose centre is the screen's (540, 960): Back spans
// x 340..740, Front (a later sibling, so on top) x 440..840. Back's label sits over its left
// part, x 340..540. The overlay covers the whole canvas and starts inactive.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "rect": {"size": [400, 400]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "position": [-100, 0, 0], "rect": {"size": [200, 50]},
                   "components": [{"type": "Text", "text": "戻る"}]}]},
    {"name": "Front", "position": [100, 0, 0], "rect": {"size": [400, 400]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Overlay", "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "CanvasGroup"}, {"type": "Image", "color": "#00000000"}]}
  ]}
]})";

struct PressFixture {
    gh::test::Harness h;
    std::map<std::string, int> clicks;

    PressFixture() {
        h.Write("scenes/Press.json", kScene);
        h.Load("Press");
        for (const char* name : {"Back", "Front"}) {
            std::string n = name;
            // The name is captured by value because the loop variable ends with each round, while
            // the listener lives on and adds to this fixture's counts.
            button(n)->onClick.AddListener([this, n] { ++clicks[n]; });
        }
    }
    gh::GameObject* find(const std::string& name) { return h.FindPath("Canvas/" + name); }
    gh::Button* button(const std::string& name) { return find(name)->GetComponent<gh::Button>(); }
    // Returns the clicks since the last call, such as "Frontx1", or "none", and clears them, so
    // each check starts from zero. Clicks on both buttons would be joined in name order.
    std::string clicked() {
        std::string out;
        for (auto& [name, n] : clicks)
            if (n) out += name + "x" + std::to_string(n);
        clicks.clear();
        return out.empty() ? "none" : out;
    }
};

// The setup changes the scene before any input. The point is for the raw click, while the tap
// reason belongs to the separate Tap on Front, so one case may expect a click on Back and still a
// successful tap.
struct PressCase {
    const char* what;
    std::function<void(PressFixture&)> setup;
    gh::Vec2 point;
    const char* clicked;
    const char* tapReason;  // Tap(Front) fails with a reason containing this; nullptr: it succeeds
};

// The overlay's image is fully transparent and blocks all the same; what lets a press through is
// its group's blocksRaycasts. An inactive Front gives way to Back, but a Front whose button is
// merely disabled does not: its image still takes the press, so the result is "none" and Back
// stays untouched.
TEST(PressRouting, GoesToTheTopmostTargetAndStopsWhereGroupsAndControlsSaySo) {
    const std::vector<PressCase> cases = {
        {"the later sibling is on top", [](PressFixture&) {}, {600, 960}, "Frontx1", nullptr},
        {"only the lower one there", [](PressFixture&) {}, {800, 960}, "Frontx1", nullptr},
        {"a label routes to its button", [](PressFixture&) {}, {400, 960}, "Backx1", nullptr},
        {"a blocking overlay stops the press",
         [](PressFixture& f) { f.find("Overlay")->SetActive(true); },
         {600, 960},
         "none",
         "Canvas/Front is covered by Canvas/Overlay"},
        {"an overlay that lets raycasts through",
         [](PressFixture& f) {
             f.find("Overlay")->SetActive(true);
             f.find("Overlay")->GetComponent<gh::CanvasGroup>()->blocksRaycasts = false;
         },
         {600, 960},
         "Frontx1",
         nullptr},
        {"an inactive button takes nothing; the one beneath does",
         [](PressFixture& f) { f.find("Front")->SetActive(false); },
         {600, 960},
         "Backx1",
         "Canvas/Front is inactive"},
        {"a non-interactable button takes the press and does nothing",
         [](PressFixture& f) { f.button("Front")->interactable = false; },
         {600, 960},
         "none",
         "Canvas/Front is not interactable"},
        {"a group that is not interactable disables the buttons under it",
         [](PressFixture& f) {
             // The group is added to the canvas, above both buttons, so the raw click on Back and
             // the tap on Front are both refused. The reason names the object that carries the
             // group.
             f.h.FindPath("Canvas")->AddComponent<gh::CanvasGroup>()->interactable = false;
         },
         {400, 960},
         "none",
         "not interactable (CanvasGroup on Canvas)"},
        {"a disabled button is no handler",
         [](PressFixture& f) { f.button("Front")->SetEnabled(false); },
         {600, 960},
         "none",
         "Canvas/Front is not pressable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PressFixture f;
        c.setup(f);
        gh::Input::Click(c.point);
        EXPECT_EQ(f.clicked(), c.clicked);

        std::string reason;
        // The scene is still as the setup left it, and the raw click has already been cleared from
        // the counts, so a successful tap must show exactly one click on Front.
        bool tapped = gh::Input::Tap(f.find("Front"), &reason);
        EXPECT_EQ(tapped, c.tapReason == nullptr) << reason;
        if (c.tapReason)
            EXPECT_NE(reason.find(c.tapReason), std::string::npos) << reason;
        else
            EXPECT_EQ(f.clicked(), "Frontx1");
    }
}

TEST(PressRouting, AClickNeedsPressAndReleaseOnTheSameControl) {
    PressFixture f;
    gh::Input::Press({400, 960});
    // The press was on Back, while x 800 is beyond Back's right edge at 740 and lies on Front.
    // Neither button counts it.
    gh::Input::Release({800, 960});
    EXPECT_EQ(f.clicked(), "none");
    gh::Input::Press({800, 960});
    // The pointer moves but stays within Front, so the small shift does not cancel the click.
    gh::Input::Move({820, 980});
    gh::Input::Release({820, 980});
    EXPECT_EQ(f.clicked(), "Frontx1");
}

// Top comes first in the file, so if the order in the scene decided, the later Bottom would cover
// it. Its sorting order of 5 against the default has to win. Both buttons sit at the centre and
// overlap completely.
TEST(PressRouting, AHigherSortingOrderCanvasIsOnTopWhateverTheSceneOrder) {
    gh::test::Harness h;
    h.Write("scenes/Two.json", R"({"objects": [
      {"name": "Top", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
        {"name": "A", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]},
      {"name": "Bottom", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "B", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}
    ]})");
    h.Load("Two");
    auto hits = gh::Raycast({540, 960});
    // Stops the test here if the count is wrong, because the next lines index both hits. The list
    // runs from the topmost hit down.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(gh::HierarchyPath(hits[0].gameObject), "Top/A");
    EXPECT_EQ(gh::HierarchyPath(hits[1].gameObject), "Bottom/B");

    std::string reason;
    // Tap follows the same order as the raycast, so the covered button is refused and the reason
    // names the one above it.
    EXPECT_FALSE(gh::Input::Tap(h.FindPath("Bottom/B"), &reason));
    EXPECT_EQ(reason, "Bottom/B is covered by Top/A");
}

}  // namespace
