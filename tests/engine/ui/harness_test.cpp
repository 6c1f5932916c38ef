/*
 * Checks the harness's own shortcuts, which tap or type into a control found by its path, against
 * real scenes. A control must react as it would to direct input, and a path that leads nowhere
 * must fail the running test with a message naming it. No frame is run by the tests between
 * setting up and tapping.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

TEST(HarnessInput, TapAndTypeReachTheControlsAndAMissTellsWhy) {
    gh::test::Harness h;
    h.Write("scenes/Form.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Ok", "rect": {"size": [200, 100]}, "position": [0, -300, 0],
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Code", "rect": {"size": [400, 100]}, "components": [{"type": "Image"}, {"type": "InputField"}]}]}]})");
    h.Load("Form");
    int presses = 0;
    std::string ended;
    h.FindPath("Canvas/Ok")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++presses; });
    h.FindPath("Canvas/Code")
        ->GetComponent<gh::InputField>()
        ->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    EXPECT_TRUE(h.Tap("Canvas/Ok"));
    EXPECT_TRUE(h.Type("Canvas/Code", "1852"));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ended, "1852");
    // The macro catches the failure that Tap reports and passes only if there is exactly one,
    // non-fatal and containing this text.
    EXPECT_NONFATAL_FAILURE(h.Tap("Canvas/Nowhere"), "no object at Canvas/Nowhere");
}

TEST(HarnessInput, AFreshlyMadeRootCanvasIsPressableAtOnce) {
    gh::test::Harness h;
    h.Write("templates/Popup.json", R"({"name": "Popup", "rect": {}, "position": [300, 300, 0],
        "components": [{"type": "Canvas"}], "children": [
        {"name": "Ok", "rect": {"size": [200, 100]}, "position": [0, -500, 0],
         "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    h.Write("scenes/Empty.json", R"({"objects": []})");
    h.Load("Empty");
    // Template placement moves a copy to the origin after it woke, undoing the screen placement.
    gh::Instantiate(*gh::Template::Load("templates/Popup"))->transform()->localPosition = gh::Vec3::zero();
    int presses = 0;
    h.FindPath("Popup/Ok")->GetComponent<gh::Button>()->onClick.AddListener([&] { ++presses; });
    // With the canvas back over the screen, Ok is centred at (540, 460). Measured from the origin
    // it would be at (0, -500), below the screen, so the tap depends on the canvas being placed
    // again before the press is routed.
    EXPECT_TRUE(h.Tap("Popup/Ok"));
    EXPECT_EQ(presses, 1);
}
