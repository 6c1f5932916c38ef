/*
 * Checks that sliders and toggles turn pointer input and direct calls into values, listener calls
 * and visible parts. Each test builds its own Controls, which loads one scene holding both
 * widgets, so no value carries over from another test. After pointer events a test runs a frame
 * before it checks the value, while SetValue and Step are checked straight away. Listeners are
 * added after loading, so they record what the test itself does.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/support/Harness.h"

namespace {

// A 600-unit slider across the screen's centre (x 240 to 840), with a fill and a knob, and a
// switch below it.
struct Controls {
    gh::test::Harness h;
    Controls() {
        // Fill, Knob and On are not raycast targets, so a press over them reaches the image of the
        // slider or switch itself.
        h.Write("scenes/Controls.json", R"({"objects": [
          {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Slider", "id": "slider", "rect": {"size": [600, 80]}, "components": [
                {"type": "Image"},
                {"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": true, "value": 50,
                 "fillRect": {"ref": "fill"}, "handleRect": {"ref": "knob"}}], "children": [
                {"name": "Fill", "id": "fill", "rect": {"size": [600, 40]}, "components": [{"type": "Image", "raycastTarget": false}]},
                {"name": "Knob", "id": "knob", "rect": {"size": [80, 80]}, "components": [{"type": "Image", "raycastTarget": false}]}]},
            {"name": "Switch", "position": [0, -300], "rect": {"size": [200, 100]}, "components": [
                {"type": "Image"}, {"type": "Toggle", "graphic": {"ref": "on", "component": "Image"}}], "children": [
                {"name": "On", "id": "on", "rect": {"size": [200, 100]}, "components": [{"type": "Image", "raycastTarget": false}]}]}]}]})");
        h.Load("Controls");
    }
    gh::Slider* slider() { return h.FindPath("Canvas/Slider")->GetComponent<gh::Slider>(); }
    gh::Rect Rect(const std::string& path) {
        // The path must name an object with a RectTransform, since for a plain transform the cast
        // gives null.
        return dynamic_cast<gh::RectTransform*>(h.FindPath(path)->transform())->WorldRect();
    }
};

}  // namespace

TEST(Slider, PressAndDragSetTheValueFromThePointerAndPlaceFillAndKnob) {
    Controls c;
    std::vector<float> heard;
    c.slider()->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    EXPECT_FLOAT_EQ(c.Rect("Canvas/Slider/Knob").center().x, 540) << "the stored value places the knob";

    gh::Input::Press({390, 960});  // a quarter of the way
    c.h.Frames(1);
    EXPECT_FLOAT_EQ(c.slider()->value(), 25);
    // Two moves come before one frame and both are handled: the list below has 35, from (450 -
    // 240) / 600, as well as 51.
    gh::Input::Move({450, 960});
    gh::Input::Move({544, 960});  // 50.67: whole numbers round
    c.h.Frames(1);
    EXPECT_FLOAT_EQ(c.slider()->value(), 51);
    // Beyond x 840 the value stops at 100, and the release at the same point adds no further call.
    gh::Input::Move({1000, 960});  // past the right edge
    gh::Input::Release({1000, 960});
    c.h.Frames(1);
    EXPECT_FLOAT_EQ(c.slider()->value(), 100);
    EXPECT_EQ(heard, (std::vector<float>{25, 35, 51, 100})) << "listeners hear each change once";

    gh::Rect fill = c.Rect("Canvas/Slider/Fill"), knob = c.Rect("Canvas/Slider/Knob");
    EXPECT_FLOAT_EQ(fill.xMin(), 240);
    EXPECT_FLOAT_EQ(fill.xMax(), 840);
    EXPECT_FLOAT_EQ(fill.height, 40) << "the fill keeps its height";
    EXPECT_FLOAT_EQ(knob.center().x, 840);
    EXPECT_FLOAT_EQ(knob.width, 80) << "the knob keeps its size";
}

TEST(Slider, StepsAndSetValueClampRoundAndNotifyOnlyOnChange) {
    Controls c;
    int heard = 0;
    c.slider()->onValueChanged.AddListener([&](float) { ++heard; });
    struct Case {
        float set, expected;
    };
    // The cases share one slider, so their order matters: the last finds the value already at 100
    // after 250 was clamped, which leaves three calls.
    for (const Case& k : {Case{70.4f, 70}, Case{-5, 0}, Case{250, 100}, Case{100, 100}}) {
        c.slider()->SetValue(k.set);
        EXPECT_FLOAT_EQ(c.slider()->value(), k.expected) << k.set;
    }
    EXPECT_EQ(heard, 3) << "setting the value it has is no change";
    c.slider()->Step(-10);
    EXPECT_FLOAT_EQ(c.slider()->value(), 90);
    // The count stays at 4, the fourth call being the step to 90, yet the fill still follows: 10
    // of 100 on a 600-unit track is 60 wide.
    c.slider()->SetValueWithoutNotify(10);
    EXPECT_EQ(heard, 4);
    EXPECT_FLOAT_EQ(c.slider()->normalizedValue(), 0.1f);
    EXPECT_NEAR(c.Rect("Canvas/Slider/Fill").width, 60, 1e-3);

    c.slider()->interactable = false;
    // If the slider took input this would set 93, as (800 - 240) / 600 is 93.3 percent.
    gh::Input::Click({800, 960});
    c.h.Frames(1);
    EXPECT_FLOAT_EQ(c.slider()->value(), 10) << "a slider that is not interactable keeps its value";
}

TEST(Toggle, ATapFlipsItAndShowsItsGraphicOnlyWhileOn) {
    Controls c;
    auto* toggle = c.h.FindPath("Canvas/Switch")->GetComponent<gh::Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(c.h.FindPath("Canvas/Switch/On")->activeSelf()) << "off: the on face is hidden";
    ASSERT_TRUE(c.h.Tap("Canvas/Switch"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(c.h.FindPath("Canvas/Switch/On")->activeSelf());
    ASSERT_TRUE(c.h.Tap("Canvas/Switch"));
    EXPECT_FALSE(c.h.FindPath("Canvas/Switch/On")->activeSelf());
    // The graphic shows again but the listener is not called, so the list holds just the two taps.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(c.h.FindPath("Canvas/Switch/On")->activeSelf());
}
