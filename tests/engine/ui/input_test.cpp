/*
 * Checks simulated input from the pointer or key down to the handlers that receive it: dragging
 * and dropping, editing a text field, and the per-frame state that game code polls. The drag and
 * field fixtures build a scene and attach listeners that write to journals, and the tests compare
 * whole journals, so both the order and the number of events matter. Polled state is recorded by a
 * probe component, one entry per Update. Handlers run during the input call itself, whereas polled
 * presses, releases and wheel turns belong to a frame.
 */
#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace {

using Journal = std::vector<std::string>;

// Follows the pointer while dragged, like an item picked up from a strip.
struct Dragged : gh::Component,
                 gh::IBeginDragHandler,
                 gh::IDragHandler,
                 gh::IEndDragHandler,
                 gh::IDropHandler {
    // Must be set before the first drag event, since the handlers write through it without a
    // check. The fixture owns the journal.
    Journal* log = nullptr;
    bool letRaycastsThrough = false;
    void OnBeginDrag(gh::PointerEventData&) override {
        log->push_back("begin");
        // Once its group stops blocking raycasts, the item no longer hides what lies under the
        // pointer, so the drop can reach the slot. It needs a CanvasGroup on the same object.
        if (letRaycastsThrough) GetComponent<gh::CanvasGroup>()->blocksRaycasts = false;
    }
    void OnDrag(gh::PointerEventData& e) override {
        // Consecutive moves collapse into one entry, so the expected journal does not depend on
        // how many steps a drag is split into.
        if (log->empty() || log->back() != "drag") log->push_back("drag");
        transform()->SetPosition({e.position.x, e.position.y, 0});
    }
    void OnDrop(gh::PointerEventData&) override {
        // Lists the hits at the pointer from the top down. The item is still under the pointer at
        // this moment, so its own name comes first.
        std::string under = "drop on item, under it:";
        for (auto& hit : gh::Raycast(gh::Vec2(gh::Input::mousePosition().x, gh::Input::mousePosition().y)))
            under += " " + hit.gameObject->name;
        log->push_back(under);
    }
    void OnEndDrag(gh::PointerEventData&) override { log->push_back("end"); }
};

struct Slot : gh::Component, gh::IDropHandler {
    Journal* log = nullptr;
    void OnDrop(gh::PointerEventData& e) override {
        // The event carries the dragged object, which is how a drop target learns what it
        // received.
        log->push_back("drop on slot from " + (e.pointerDrag ? e.pointerDrag->name : std::string("?")));
    }
};

// The slot is centred at (540, 1460) and the item at (540, 460). The item is the later sibling, so
// it is drawn and hit above the slot when the two overlap. The click listener captures the
// fixture's address, so a fixture must stay where it was built.
struct DragFixture {
    gh::test::Harness h;
    Journal log;
    Dragged* item = nullptr;
    int itemClicks = 0;
    DragFixture() {
        h.Write("scenes/Drag.json", R"({"objects": [
          {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Slot", "position": [0, 500, 0], "rect": {"size": [200, 200]}, "components": [{"type": "Image"}]},
            {"name": "Item", "position": [0, -500, 0], "rect": {"size": [160, 160]},
             "components": [{"type": "CanvasGroup"}, {"type": "Image"}, {"type": "Button"}]},
            {"name": "Label", "position": [0, -200, 0], "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]}
          ]}]})");
        h.Load("Drag");
        item = h.FindPath("Canvas/Item")->AddComponent<Dragged>();
        item->log = &log;
        h.FindPath("Canvas/Slot")->AddComponent<Slot>()->log = &log;
        h.FindPath("Canvas/Item")->GetComponent<gh::Button>()->onClick.AddListener([this] { ++itemClicks; });
    }
};

TEST(DragAndDrop, RunsTheHandlerRolesInOrderAndDropsOnWhatIsUnderThePointer) {
    {
        DragFixture f;
        f.item->letRaycastsThrough = true;
        std::string reason;
        ASSERT_TRUE(gh::Input::Drag(f.h.FindPath("Canvas/Item"), f.h.FindPath("Canvas/Slot"), &reason))
            << reason;
        // The target hears of the drop before the dragged item hears that the drag has ended.
        EXPECT_EQ(f.log, (Journal{"begin", "drag", "drop on slot from Item", "end"}));
        EXPECT_EQ(f.itemClicks, 0) << "a release away from where it was pressed is no click";
        EXPECT_FALSE(gh::Input::GetMouseButton(0));
    }
    {
        // The item follows the pointer and blocks it, so it takes the drop itself and looks below.
        DragFixture f;
        ASSERT_TRUE(gh::Input::Drag(f.h.FindPath("Canvas/Item"), f.h.FindPath("Canvas/Slot")));
        EXPECT_EQ(f.log, (Journal{"begin", "drag", "drop on item, under it: Item Slot", "end"}));
    }
    {
        DragFixture f;
        std::string reason;
        // Label has an Image but no drag handler, and neither has the canvas above it. Item does
        // handle drags, but it is a sibling and so is not considered. Nothing may be logged,
        // because the drag must not begin.
        EXPECT_FALSE(gh::Input::Drag(f.h.FindPath("Canvas/Label"), f.h.FindPath("Canvas/Slot"), &reason));
        EXPECT_EQ(reason, "Canvas/Label cannot be dragged: nothing at or above it handles a drag");
        EXPECT_TRUE(f.log.empty());
    }
}

// A field limited to six characters, with one child Text showing the content and another the
// placeholder. The line type is spliced into the scene, so a test can choose between single-line
// and multi-line editing.
struct FieldFixture {
    gh::test::Harness h;
    gh::InputField* field = nullptr;
    Journal ended, changed;
    explicit FieldFixture(const char* lineType = "SingleLine") {
        h.Write("scenes/Field.json", std::string(R"({"objects": [
          {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Code", "id": "code", "rect": {"size": [600, 120]},
             "components": [{"type": "Image"},
               {"type": "InputField", "characterLimit": 6, "lineType": ")") +
                                         lineType + R"(",
                "textComponent": {"ref": "label"}, "placeholder": {"ref": "hint"}}],
             "children": [
               {"name": "Text", "id": "label", "rect": {"size": [580, 100]}, "components": [{"type": "Text"}]},
               {"name": "Hint", "id": "hint", "rect": {"size": [580, 100]},
                "components": [{"type": "Text", "text": "暗証番号"}]}]},
            {"name": "Elsewhere", "position": [0, -600, 0], "rect": {"size": [200, 200]}, "components": [{"type": "Image"}]}
          ]}]})");
        h.Load("Field");
        field = h.FindPath("Canvas/Code")->GetComponent<gh::InputField>();
        field->onEndEdit.AddListener([this](std::string s) { ended.push_back(s); });
        field->onValueChanged.AddListener([this](std::string s) { changed.push_back(s); });
    }
    std::string shown() { return h.FindPath("Canvas/Code/Text")->GetComponent<gh::Text>()->text; }
    // The placeholder is hidden by disabling its Text component, not by deactivating its object.
    bool hintShown() { return h.FindPath("Canvas/Code/Hint")->GetComponent<gh::Text>()->enabled(); }
};

TEST(InputFields, TypeTextSetsTheTextAndEndsTheEditOnce) {
    FieldFixture f;
    EXPECT_TRUE(f.hintShown());
    std::string reason;
    // The three full-width digits take three bytes each in UTF-8, so a limit counted in bytes
    // would keep just two of them. Six characters keep all three digits and "abc", which is twelve
    // bytes.
    ASSERT_TRUE(gh::Input::TypeText(f.field, "１２３abcdef", &reason)) << reason;
    EXPECT_EQ(f.field->text(), "１２３abc") << "six characters, not six bytes";
    EXPECT_EQ(f.ended, (Journal{"１２３abc"}));
    // The text arrives as a single change, not one per character.
    EXPECT_EQ(f.changed, (Journal{"１２３abc"}));
    // The label and the placeholder are read after a frame has run, unlike the field's own text
    // and events above.
    f.h.Frames(1);
    EXPECT_EQ(f.shown(), "１２３abc");
    EXPECT_FALSE(f.hintShown());
    EXPECT_FALSE(f.field->isFocused());

    f.field->interactable = false;
    // A refused call gives its reason and raises no event, so the count of ended edits stays at
    // one.
    EXPECT_FALSE(gh::Input::TypeText(f.field, "9", &reason));
    EXPECT_EQ(reason, "Canvas/Code is not interactable");
    EXPECT_EQ(f.ended.size(), 1u);
}

TEST(InputFields, WindowTypingEditsUntilReturnEscapeOrAPressElsewhere) {
    {
        FieldFixture f;
        ASSERT_TRUE(gh::Input::Tap(f.h.FindPath("Canvas/Code")));
        EXPECT_EQ(gh::Input::focusedField(), f.field);
        gh::Input::TypeCharacters("港");
        gh::Input::TypeCharacters("町\n");  // one line: the break is dropped
        // Removes the whole character 町, although it is three bytes long, which leaves 港 for the
        // next input to follow.
        gh::Input::KeyDown("Backspace");
        gh::Input::TypeCharacters("の夜");
        EXPECT_TRUE(f.ended.empty());
        gh::Input::KeyDown("Return");
        EXPECT_EQ(f.ended, (Journal{"港の夜"}));
        EXPECT_EQ(gh::Input::focusedField(), nullptr);
        // No field has the focus any more, so these characters go nowhere.
        gh::Input::TypeCharacters("x");
        EXPECT_EQ(f.field->text(), "港の夜");
    }
    {
        FieldFixture f;
        gh::Input::TypeText(f.field, "1234");
        gh::Input::Tap(f.h.FindPath("Canvas/Code"));
        gh::Input::TypeCharacters("56");
        // The edit began with "1234" and "56" was typed into it. Escape drops the new characters
        // but still ends the edit, so the listener hears "1234" a second time.
        gh::Input::KeyDown("Escape");
        EXPECT_EQ(f.ended, (Journal{"1234", "1234"})) << "escape puts back the text the edit began with";
    }
    {
        FieldFixture f("MultiLineNewline");
        gh::Input::Tap(f.h.FindPath("Canvas/Code"));
        gh::Input::TypeCharacters("一");
        // In this line type Return adds a line break and the edit goes on. The key name is given
        // in lower case here and with a capital above; both work.
        gh::Input::KeyDown("return");
        gh::Input::TypeCharacters("二");
        EXPECT_TRUE(f.ended.empty());
        // Elsewhere is 600 units below the centre, so its middle is at y 360. Pressing outside the
        // field is what ends a multi-line edit here.
        gh::Input::Click({540, 360});  // on "Elsewhere"
        EXPECT_EQ(f.ended, (Journal{"一\n二"}));
    }
}

// Records what the game sees of the keyboard and the pointer in its Update.
struct InputProbe : gh::Component {
    // One entry per Update, and an empty one for a frame without input. This makes it visible both
    // when an event arrives and that it is gone a frame later.
    Journal seen;
    void Update() override {
        std::string s;
        if (gh::Input::GetKeyUp("S")) s += "S-up ";
        if (gh::Input::GetMouseButtonDown(0)) s += "down ";
        if (gh::Input::GetMouseButtonUp(0)) s += "up ";
        if (gh::Input::GetMouseButtonDown(1)) s += "right-down ";
        if (gh::Input::GetMouseButtonUp(1)) s += "right-up ";
        if (float y = gh::Input::mouseScrollDelta().y; y != 0)
            s += "wheel " + std::to_string(static_cast<int>(y)) + " ";
        seen.push_back(s);
    }
};

TEST(Keys, EventsBetweenFramesBelongToTheNextFrameAndLastOneFrame) {
    gh::test::Harness h;
    auto* probe = gh::GameObject::Create("Probe")->AddComponent<InputProbe>();
    // Gives the empty first entry, so that the input which follows clearly falls between two
    // frames.
    h.Frames(1);
    gh::Input::KeyUp("s");
    gh::Input::Click({10, 10});
    h.Frames(2);
    // Press and release both happened between the same two frames, yet the next frame reports
    // both, so a quick click is not lost to code that polls.
    EXPECT_EQ(probe->seen, (Journal{"", "S-up down up ", ""}));
    EXPECT_EQ(gh::Input::mousePosition(), gh::Vec3(10, 10, 0));

    // A release delivered inside the frame, as the window's event pump does, counts at once.
    probe->seen.clear();
    auto hook = gh::AddFrameHook(gh::FramePhase::Input, [] { gh::Input::KeyUp("S"); });
    h.Frames(1);
    // Without this the hook would send the key again in the next frame, and the empty entry
    // expected there would not appear.
    gh::RemoveFrameHook(hook);
    h.Frames(1);
    EXPECT_EQ(probe->seen, (Journal{"S-up ", ""}));
}

// The secondary button and the wheel count for a frame like the primary button; the wheel's
// turns within one frame add up, and neither presses what lies under the pointer.
TEST(Keys, TheRightButtonAndTheWheelLastOneFrameAndPressNothing) {
    gh::test::Harness h;
    auto* probe = gh::GameObject::Create("Probe")->AddComponent<InputProbe>();
    h.Frames(1);
    gh::Input::Scroll({0, 1});
    gh::Input::Scroll({0, 2});
    gh::Input::PressSecondary({20, 30});
    gh::Input::ReleaseSecondary({20, 30});
    h.Frames(1);
    gh::Input::Scroll({0, -1});
    h.Frames(2);
    // The turns of 1 and 2 arrive together as 3, and the later turn of -1 stands alone in its own
    // frame, so the sum starts afresh each time.
    EXPECT_EQ(probe->seen, (Journal{"", "right-down right-up wheel 3 ", "wheel -1 ", ""}));
    // Button 0 is the primary one, and the secondary press must not have set it. The pointer
    // position does follow the secondary button.
    EXPECT_FALSE(gh::Input::GetMouseButton(0));
    EXPECT_EQ(gh::Input::mousePosition(), gh::Vec3(20, 30, 0));
}

}  // namespace
