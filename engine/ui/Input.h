#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gh {

class GameObject;
class InputField;

// The pointer and the keyboard. Points are screen reference units (origin lower left, y up).
// A press goes to the topmost raycast target under the pointer (see Raycast) and from there to
// the nearest object at or above it with a handler for the event (EventHandlers.h). The window
// feeds events here each frame; play scripts and tests call the same functions directly.
// Events that arrive between frames count for the next frame (GetKeyUp and friends).
class Input {
  public:
    static constexpr float kDragThreshold = 10;  // reference units the pointer moves before a drag

    static void Press(Vec2 point);
    static void Move(Vec2 point);
    static void Release(Vec2 point);
    // True once after the player (or a play script) did anything: pressed, moved, released,
    // turned the wheel, pressed or released a key, typed.
    static bool TakeActivity();
    static void Click(Vec2 point);  // press and release at once

    // Whether a tap at the centre of the object's rectangle would reach it and be taken: false,
    // with the reason, when it is inactive, off any canvas, covered by another raycast target
    // ("covered by Canvas/Overlay"), has no press handler, or its control is not interactable
    // (its own flag or a CanvasGroup above it).
    static bool CanTap(GameObject* go, std::string* reason = nullptr);
    // Presses and releases at the centre of the object's rectangle when CanTap allows it.
    static bool Tap(GameObject* go, std::string* reason = nullptr);
    // Presses on `from`, moves in steps to the centre of `to` and releases there, running the
    // drag and drop handlers on the way. Fails like Tap when `from` cannot be reached or dragged.
    static bool Drag(GameObject* from, GameObject* to, std::string* reason = nullptr);

    // Keys by name as the keyboard names them ("S", "Escape", "Return", "Backspace", "Space");
    // names compare without regard to case.
    static void KeyDown(std::string_view name);
    static void KeyUp(std::string_view name);
    static bool GetKeyUp(std::string_view name);  // was released this frame
    static bool GetKey(std::string_view name);    // is held
    // The key's last press went to the input field being edited (Escape cancelled the edit,
    // Return ended it), so it should not also act on the screen.
    static bool KeyTakenByField(std::string_view name);

    // Characters typed in the window: they go to the input field being edited.
    static void TypeCharacters(std::string_view utf8);
    // Sets an input field's text as if typed and ends the edit (its end-of-edit listeners run).
    static bool TypeText(InputField* field, std::string_view text, std::string* reason = nullptr);

    static Vec3 mousePosition();
    static bool GetMouseButtonDown(int button);  // the primary pointer (0) went down this frame
    static bool GetMouseButtonUp(int button);    // ... was released this frame
    static bool GetMouseButton(int button);      // ... is down

    // The secondary (right) mouse button: no press reaches the objects; GetMouseButtonDown(1)
    // and friends report it.
    static void PressSecondary(Vec2 point);
    static void ReleaseSecondary(Vec2 point);
    // The mouse wheel, in notches (y > 0: turned away from the player, "up"). The turns given
    // for one frame add up; mouseScrollDelta() reads them in that frame and is zero otherwise.
    static void Scroll(Vec2 notches);
    static Vec2 mouseScrollDelta();

    // The input field being edited (the window turns on text input while there is one).
    static InputField* focusedField();
    static void Focus(InputField* field);
    static void Unfocus(InputField* field);

    // Joins the frame loop so events are counted in the right frame (done on first use).
    static void AttachToFrameLoop();
};

}  // namespace gh
