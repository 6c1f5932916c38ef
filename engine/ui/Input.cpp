/*
 * Turns pointer, wheel and key events into handler calls on objects and into state that can be
 * polled frame by frame. Press finds the topmost target and settles which objects own the press,
 * the click and the drag; Move and Release then send to those owners. Tap and Drag check that an
 * object can be reached, then go through the same three calls. One shared InputState holds
 * everything, and events are stamped with a frame number that the polling functions compare with
 * the current one.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/StaticResets.h"
#include "engine/object/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicTree.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"

namespace gh {

namespace {

struct InputState {
    // pointer
    bool down = false;
    Vec2 position;
    PointerEventData data;
    // Chosen in Press and kept until Release, so later events go to these objects even after the
    // pointer has left them.
    Ref<GameObject> press, click, drag;
    int64_t downFrame = -1, upFrame = -1;
    // the secondary button and the wheel
    bool secondaryDown = false;
    int64_t secondaryDownFrame = -1, secondaryUpFrame = -1;
    Vec2 scroll;
    int64_t scrollFrame = -1;
    // keys, by lower-case name
    std::unordered_map<std::string, int64_t> keyUpFrame;
    std::unordered_set<std::string> held;
    std::unordered_set<std::string> takenByField;  // keys whose last press an input field used
    Ref<InputField> focused;
    bool active = false;  // anything happened since TakeActivity last asked
    // frame boundaries
    bool inFrame = false;
    // Zero means not attached; AttachToFrameLoop tests startHook for this.
    FrameHookId startHook = 0, endHook = 0;
};
InputState& State() {
    static InputState s;
    return s;
}
// The hooks are removed before the state is replaced, because their ids live in it. Otherwise the
// old hooks would stay attached and the next AttachToFrameLoop would add a second pair.
GH_STATIC_RESET([] {
    if (State().startHook) RemoveFrameHook(State().startHook);
    if (State().endHook) RemoveFrameHook(State().endHook);
    State() = InputState{};
});

// The frame an event belongs to: the running one, or the next when it comes between frames.
int64_t EventFrame() { return State().inFrame ? Time::frameCount() : Time::frameCount() + 1; }
// An event arriving after frame 7 has ended is stamped 8, so this turns true once the count
// reaches 8 and false again at 9.
bool ThisFrame(int64_t frame) { return frame == Time::frameCount(); }

std::string KeyName(std::string_view name) {
    std::string k(name);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    return k;
}

// The object itself counts as a match, and a null `go` gives false.
bool IsSelfOrBelow(const GameObject* go, const GameObject* ancestor) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// Takes the first component of role H that is active and enabled. Disabled handlers are skipped,
// so HandlerOwner looks past them to an object further up.
template <class H>
H* HandlerOn(GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) return h;
    return nullptr;
}

// The nearest object at or above `go` with a handler of role H.
template <class H>
GameObject* HandlerOwner(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HandlerOn<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// The event data holds its own copies of the owners, so this must run again after an owner changes
// and before the next Send.
void RefreshData(InputState& s, GameObject* over) {
    s.data.pointerPress = s.press.get();
    s.data.pointerDrag = s.drag.get();
    s.data.pointerCurrentRaycast = over;
}

// The handler is looked up at the moment of sending, so an owner that has no enabled handler of
// role H gets nothing. This lets callers send without checking, for example with a press owner
// that handles only clicks.
template <class H, class Fn>
void Send(GameObject* owner, Fn fn, const char* what) {
    Ref<GameObject> alive(owner);
    if (!alive) return;
    if (H* h = HandlerOn<H>(owner)) FrameLoop::Guard(what, [&] { (h->*fn)(State().data); });
}

GameObject* TopAt(Vec2 point) {
    auto hits = Raycast(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// The checks shared by Tap and Drag: the object is live, on a canvas and on top at its centre.
// Returns the topmost object there, or nullptr with the reason.
GameObject* Reach(GameObject* go, std::string& why) {
    // The comma expression stores the reason and yields nullptr in one return; the checks below
    // use the same form.
    if (!go) return why = "no object", nullptr;
    // Root canvases are placed over the screen lazily; place them before reading any centre.
    GraphicTree::Prepare();
    std::string path = HierarchyPath(go);
    if (!go->activeInHierarchy()) return why = path + " is inactive", nullptr;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt) return why = path + " has no rectangle to press", nullptr;
    bool onCanvas = false;
    // A disabled canvas does not end the search: it continues upward until an enabled one is
    // found.
    for (Transform* t = rt; t && !onCanvas; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) onCanvas = c->enabled();
    if (!onCanvas) return why = path + " is not on a canvas", nullptr;
    GameObject* top = TopAt(rt->worldCenter());
    if (!top) return why = path + " is not pressable: nothing at its centre takes presses", nullptr;
    // A hit on a descendant counts as reaching the object, as with a label that lies on its
    // button.
    if (!IsSelfOrBelow(top, go)) return why = path + " is covered by " + HierarchyPath(top), nullptr;
    return top;
}

// Returns false so that callers can store the reason and fail in one statement; `reason` may be
// null.
bool Fail(std::string* reason, const std::string& why) {
    if (reason) *reason = why;
    return false;
}

}  // namespace

void Input::AttachToFrameLoop() {
    auto& s = State();
    if (s.startHook) return;
    s.startHook = AttachToFrame(FrameSlot::InputBegin, [] { State().inFrame = true; });
    s.endHook = AttachToFrame(FrameSlot::InputEnd, [] { State().inFrame = false; });
}

void Input::Press(Vec2 point) {
    State().active = true;
    AttachToFrameLoop();
    auto& s = State();
    // A second press without a release first finishes the earlier one at its last position, so its
    // owner still gets its closing events.
    if (s.down) Release(s.position);
    s.down = true;
    s.position = point;
    s.downFrame = EventFrame();
    GameObject* top = TopAt(point);
    s.data = PointerEventData{};
    s.data.position = s.data.pressPosition = point;
    s.data.rawPointerPress = top;
    s.data.eligibleForClick = true;
    // A press outside the field being edited ends the edit before any handler sees the press. A
    // press on the field or something below it leaves the edit running.
    if (InputField* field = s.focused.get(); field && !IsSelfOrBelow(top, field->gameObject()))
        field->DeactivateInputField();
    // Each role is searched separately and may end on a different object: on a button inside a
    // draggable list, the button can own press and click while the list owns the drag.
    s.press = HandlerOwner<IPointerDownHandler>(top);
    s.click = HandlerOwner<IPointerClickHandler>(top);
    s.drag = HandlerOwner<IDragHandler>(top);
    // Without a pointer-down handler the click owner stands in, so it is reported as pointerPress
    // and can still receive OnPointerUp.
    if (!s.press) s.press = s.click.get();
    RefreshData(s, top);
    Send<IPointerDownHandler>(s.press.get(), &IPointerDownHandler::OnPointerDown, "OnPointerDown");
}

void Input::Move(Vec2 point) {
    State().active = true;
    auto& s = State();
    // Taken before the stored position is overwritten. The position follows the pointer with no
    // button down too, but handlers are called only during a press.
    Vec2 delta = point - s.position;
    s.position = point;
    if (!s.down) return;
    s.data.position = point;
    s.data.delta = delta;
    RefreshData(s, TopAt(point));
    Vec2 moved = point - s.data.pressPosition;
    // Compares squares to avoid a root: a move of (6, 8) gives 36 + 64 = 100, which reaches 10 *
    // 10 and starts the drag. The distance is measured from the press point, so small moves add
    // up.
    bool far = moved.x * moved.x + moved.y * moved.y >= kDragThreshold * kDragThreshold;
    if (s.drag && !s.data.dragging && far) {
        s.data.dragging = true;
        Send<IBeginDragHandler>(s.drag.get(), &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        // When another object takes over the drag, the pressed one gets its OnPointerUp now and
        // loses the click. Clearing `press` keeps Release from sending a second one. If one object
        // owns both, its click stays possible.
        if (s.press && s.press.get() != s.drag.get()) {
            Send<IPointerUpHandler>(s.press.get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp");
            s.data.eligibleForClick = false;
            s.press = nullptr;
        }
        // `press` may have just been cleared, so the data is brought in line before OnDrag.
        RefreshData(s, s.data.pointerCurrentRaycast);
    }
    if (s.data.dragging) Send<IDragHandler>(s.drag.get(), &IDragHandler::OnDrag, "OnDrag");
}

void Input::Release(Vec2 point) {
    State().active = true;
    auto& s = State();
    if (!s.down) {
        s.position = point;
        return;
    }
    // A release at a new point counts as a move first, so the drag threshold and the drag handlers
    // see the final position.
    if (!(point == s.position)) Move(point);
    // Cleared before the closing events go out, so GetMouseButton(0) is already false inside their
    // handlers.
    s.down = false;
    s.upFrame = EventFrame();
    GameObject* top = TopAt(point);
    s.data.position = point;
    RefreshData(s, top);
    Send<IPointerUpHandler>(s.press.get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    // A click needs the same click owner under the pointer at both ends. The graphic hit may
    // differ, say the button's label at the press and its background at the release.
    if (s.data.eligibleForClick && s.click && HandlerOwner<IPointerClickHandler>(top) == s.click.get())
        Send<IPointerClickHandler>(s.click.get(), &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    // The drop target hears of the drop before the dragged object hears that its drag ended.
    if (s.data.dragging) {
        Send<IDropHandler>(HandlerOwner<IDropHandler>(top), &IDropHandler::OnDrop, "OnDrop");
        Send<IEndDragHandler>(s.drag.get(), &IEndDragHandler::OnEndDrag, "OnEndDrag");
    }
    // The owners are let go last, since the sends above still need them.
    s.press = s.click = s.drag = nullptr;
    s.data.dragging = false;
    s.data.eligibleForClick = false;
}

void Input::Click(Vec2 point) {
    Press(point);
    Release(point);
}

// Reach answers whether the object is on top at its centre; the rest checks that something there
// handles a press and that its control accepts it.
bool Input::CanTap(GameObject* go, std::string* reason) {
    std::string why;
    GameObject* top = Reach(go, why);
    if (!top) return Fail(reason, why);
    std::string path = HierarchyPath(go);
    // The search starts at the object hit, not at `go`, since that is where Press will start.
    // Click handlers are preferred, then pointer-down, then pointer-up.
    GameObject* owner = HandlerOwner<IPointerClickHandler>(top);
    if (!owner) owner = HandlerOwner<IPointerDownHandler>(top);
    if (!owner) owner = HandlerOwner<IPointerUpHandler>(top);
    if (!owner) return Fail(reason, path + " is not pressable: nothing at or above it handles a press");
    auto* control = owner->GetComponent<Selectable>();
    // Only an enabled Selectable can refuse here; an owner without one passes.
    if (control && control->isActiveAndEnabled() && !control->IsInteractable()) {
        if (CanvasGroup* group = CanvasGroup::Disabling(owner))
            return Fail(reason, path + " is not interactable (CanvasGroup on " +
                                    HierarchyPath(group->gameObject()) + ")");
        return Fail(reason, path + " is not interactable");
    }
    return true;
}

bool Input::Tap(GameObject* go, std::string* reason) {
    if (!CanTap(go, reason)) return false;
    // The cast relies on CanTap, which fails for a transform that is not a RectTransform.
    Vec2 centre = static_cast<RectTransform*>(go->transform())->worldCenter();
    Click(centre);
    return true;
}

bool Input::Drag(GameObject* from, GameObject* to, std::string* reason) {
    std::string why;
    GameObject* top = Reach(from, why);
    if (!top) return Fail(reason, why);
    if (!HandlerOwner<IDragHandler>(top) && !HandlerOwner<IBeginDragHandler>(top))
        return Fail(reason,
                    HierarchyPath(from) + " cannot be dragged: nothing at or above it handles a drag");
    if (!to) return Fail(reason, "no object to drop on");
    if (!to->activeInHierarchy()) return Fail(reason, HierarchyPath(to) + " is inactive");
    auto* target = dynamic_cast<RectTransform*>(to->transform());
    if (!target) return Fail(reason, HierarchyPath(to) + " has no rectangle to drop on");
    // Both centres are read before the press, so handlers that move the objects do not change the
    // path.
    Vec2 a = static_cast<RectTransform*>(from->transform())->worldCenter();
    Vec2 b = target->worldCenter();
    Press(a);
    constexpr int kSteps = 5;
    // Intermediate steps let the drag begin on the way: over 40 units the steps are 8 long, so the
    // threshold of 10 is passed on the second, at 16.
    for (int i = 1; i <= kSteps; ++i) Move(a + (b - a) * (static_cast<float>(i) / kSteps));
    Release(b);
    return true;
}

void Input::KeyDown(std::string_view name) {
    State().active = true;
    AttachToFrameLoop();
    auto& s = State();
    std::string key = KeyName(name);
    s.held.insert(key);
    // A new press forgets the previous answer, so KeyTakenByField speaks of the latest press
    // alone.
    s.takenByField.erase(key);
    InputField* field = s.focused.get();
    if (!field) return;
    // Only these editing keys are marked as taken. Other keys return unmarked even during an edit;
    // their text arrives through TypeCharacters.
    if (key == "backspace")
        field->Backspace();
    else if (key == "return" || key == "enter" || key == "keypad enter")
        field->Submit();
    else if (key == "escape")
        field->Cancel();
    else
        return;
    s.takenByField.insert(key);
}

bool Input::KeyTakenByField(std::string_view name) { return State().takenByField.count(KeyName(name)) > 0; }

void Input::KeyUp(std::string_view name) {
    State().active = true;
    AttachToFrameLoop();
    auto& s = State();
    std::string key = KeyName(name);
    // The taken mark is left in place, so code acting on GetKeyUp can still ask KeyTakenByField in
    // that frame.
    s.keyUpFrame[key] = EventFrame();
    s.held.erase(key);
}

bool Input::GetKeyUp(std::string_view name) {
    auto& m = State().keyUpFrame;
    auto it = m.find(KeyName(name));
    // Old entries stay in the map and simply stop matching once the frame has passed.
    return it != m.end() && ThisFrame(it->second);
}

// Reading also clears the flag, so a second caller gets false until something new happens.
bool Input::TakeActivity() { return std::exchange(State().active, false); }

bool Input::GetKey(std::string_view name) { return State().held.count(KeyName(name)) > 0; }

void Input::TypeCharacters(std::string_view utf8) {
    State().active = true;
    // Characters typed while no field has the focus are dropped.
    if (InputField* field = State().focused.get()) field->Type(utf8);
}

// Checks that the field is active and interactable but, unlike Tap, not whether something covers
// it. The edit is opened and closed around SetText, so a whole edit runs within one call.
bool Input::TypeText(InputField* field, std::string_view text, std::string* reason) {
    State().active = true;
    if (!field) return Fail(reason, "no input field");
    std::string path = HierarchyPath(field->gameObject());
    if (!field->gameObject()->activeInHierarchy()) return Fail(reason, path + " is inactive");
    if (!field->IsInteractable()) return Fail(reason, path + " is not interactable");
    field->ActivateInputField();
    field->SetText(text);
    field->DeactivateInputField();
    return true;
}

Vec3 Input::mousePosition() { return {State().position.x, State().position.y, 0}; }

// Buttons other than 0 and 1 report false here and in the two functions below.
bool Input::GetMouseButtonDown(int button) {
    if (button == 1) return ThisFrame(State().secondaryDownFrame);
    return button == 0 && ThisFrame(State().downFrame);
}

bool Input::GetMouseButtonUp(int button) {
    if (button == 1) return ThisFrame(State().secondaryUpFrame);
    return button == 0 && ThisFrame(State().upFrame);
}

bool Input::GetMouseButton(int button) {
    if (button == 1) return State().secondaryDown;
    return button == 0 && State().down;
}

void Input::PressSecondary(Vec2 point) {
    State().active = true;
    AttachToFrameLoop();
    auto& s = State();
    // During a primary press the position is left alone, because Move measures its delta from it
    // and Release compares against it.
    if (!s.down) s.position = point;
    s.secondaryDown = true;
    s.secondaryDownFrame = EventFrame();
}

void Input::ReleaseSecondary(Vec2 point) {
    State().active = true;
    AttachToFrameLoop();
    auto& s = State();
    if (!s.down) s.position = point;
    // A release without a matching press may still update the position but is not stamped as a
    // button-up.
    if (!s.secondaryDown) return;
    s.secondaryDown = false;
    s.secondaryUpFrame = EventFrame();
}

void Input::Scroll(Vec2 notches) {
    State().active = true;
    AttachToFrameLoop();
    auto& s = State();
    const int64_t frame = EventFrame();
    // The first turn for a new frame discards the old total; two turns of 1 in the same frame then
    // give 2.
    if (s.scrollFrame != frame) s.scroll = Vec2();
    s.scroll = s.scroll + notches;
    s.scrollFrame = frame;
}

// The old total stays stored, and the frame stamp alone hides it afterwards.
Vec2 Input::mouseScrollDelta() { return ThisFrame(State().scrollFrame) ? State().scroll : Vec2(); }

InputField* Input::focusedField() {
    InputField* f = State().focused.get();
    // The field must agree that it is focused; a recorded field that says otherwise counts as
    // none.
    return f && f->isFocused() ? f : nullptr;
}

void Input::Focus(InputField* field) {
    InputField* previous = State().focused.get();
    // The earlier field's edit ends before the new one is recorded, so there is one recorded field
    // at a time.
    if (previous && previous != field) previous->DeactivateInputField();
    State().focused = field;
}

void Input::Unfocus(InputField* field) {
    // A field can clear only its own record, so a late call from an earlier field leaves the
    // current one focused.
    if (State().focused.get() == field) State().focused = nullptr;
}

}  // namespace gh
