/*
 * Keeps a list of labelled debug actions and draws it as a column of buttons that a DEBUG button
 * folds and unfolds. Options, overlay and fold state live in one PanelState behind State(). Build
 * creates the objects from the option list as it stands, so a Register while the panel is shown
 * goes through Rebuild, which throws the overlay away and builds another. A click leads to Invoke,
 * which looks the option up by its label, just as a caller without the panel would. The options
 * work whether or not the overlay exists.
 */
#include "engine/services/DebugPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/services/SimulatedStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gh {

namespace {
struct PanelState {
    std::vector<DebugPanel::Option> options;
    bool builtIns = false;
    // Unset while the panel is hidden; Show, Hide and Rebuild test it to tell whether there is
    // anything on screen.
    Ref<GameObject> overlay;
    bool open = false;  // the list of options is unfolded
    bool debugBuild = false;
};
PanelState& State() {
    static PanelState s;
    return s;
}
GH_STATIC_RESET([] { State() = PanelState{}; });

// Above anything a game would sort its canvases to.
constexpr int kSortingOrder = 32000;
// Distance between the centres of two rows. Buttons are 8 less in height, which leaves the gap
// between them.
constexpr float kRowHeight = 88;
constexpr float kWidth = 560;
const Color kBack{0.07f, 0.09f, 0.16f, 0.92f};
const Color kButton{0x2E / 255.f, 0x6F / 255.f, 0x7E / 255.f, 1};

RectTransform* Rect(GameObject* go, Vec2 size, Vec2 position) {
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

void Label(GameObject* parent, const std::string& text, Vec2 size) {
    GameObject* go = GameObject::Create("Label", parent->transform(), true);
    Rect(go, size, {0, 0});
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = 34;
    label->color = Color::white();
    label->alignment = TextAnchor::MiddleCenter;
    // The text covers the whole button, so it must not take the click meant for the button beneath
    // it.
    label->raycastTarget = false;
}

GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 size,
                       Vec2 position, std::function<void()> onClick) {
    GameObject* go = GameObject::Create(name, parent->transform(), true);
    Rect(go, size, position);
    go->AddComponent<Image>()->color = kButton;
    go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    Label(go, label, size);
    return go;
}

void Build();

// Buttons are fixed when built, so a changed list needs a new overlay. A hidden panel stays
// hidden, and the fold state survives because it is kept in PanelState rather than in the objects.
void Rebuild() {
    auto& s = State();
    if (!s.overlay) return;
    Destroy(s.overlay.get());
    s.overlay = nullptr;
    Build();
}

void Build() {
    auto& s = State();
    GameObject* root = GameObject::Create("DebugPanel", nullptr, true);
    DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    s.overlay = root;
    const float right = RectTransform::kReferenceSize.x / 2 - kWidth / 2 - 20;
    const float top = RectTransform::kReferenceSize.y / 2 - 60;
    // Five options give 88 * 5 + 16 = 456: the rows plus a margin of 8 above and below.
    float height = kRowHeight * static_cast<float>(s.options.size()) + 16;
    GameObject* list = GameObject::Create("Options", root->transform(), true);
    Rect(list, {kWidth + 16, height}, {right, top - kRowHeight / 2 - 8 - height / 2});
    list->AddComponent<Image>()->color = kBack;
    list->SetActive(s.open);
    // The click handler holds a Ref, not a pointer, so it can tell when the list is gone.
    Ref<GameObject> listRef = list;
    const float toggleWidth = 220;
    const float toggleX = RectTransform::kReferenceSize.x / 2 - toggleWidth / 2 - 20;
    MakeButton(root, "Toggle", "DEBUG", {toggleWidth, kRowHeight - 8}, {toggleX, top}, [listRef] {
        State().open = !State().open;
        if (listRef) listRef->SetActive(State().open);
    });
    // Rows run downwards from the list's centre: with a height of 456 the first sits at 228 - 8 -
    // 44 = 176, the next at 88 and the fifth at -176.
    float y = height / 2 - 8 - kRowHeight / 2;
    for (const auto& option : s.options) {
        std::string label = option.label;
        // The handler captures the label, not the action, so the click runs whatever action is
        // registered under it at that time and is logged by Invoke.
        MakeButton(list, label, label, {kWidth, kRowHeight - 8}, {0, y},
                   [label] { DebugPanel::Invoke(label); });
        y -= kRowHeight;
    }
}

// The simulated services' switches, present in every game.
void AddBuiltIns() {
    auto& s = State();
    // Register, Options, Invoke and Show all come through here, so the flag keeps the switches
    // from being added twice and they stay ahead of the game's own options.
    if (s.builtIns) return;
    s.builtIns = true;
    struct Choice {
        const char* label;
        PurchaseOutcome outcome;
    };
    for (Choice c :
         {Choice{"Store: complete", PurchaseOutcome::Complete}, Choice{"Store: fail", PurchaseOutcome::Fail},
          Choice{"Store: defer", PurchaseOutcome::Defer}}) {
        PurchaseOutcome outcome = c.outcome;
        s.options.push_back({c.label, [outcome] { SimulatedStore::Instance().SetOutcome(outcome); }});
    }
    s.options.push_back({"Ads ready: on", [] { SimulatedAdvertising::Instance().SetReady(true); }});
    s.options.push_back({"Ads ready: off", [] { SimulatedAdvertising::Instance().SetReady(false); }});
}
}  // namespace

// Labels are unique: registering one again replaces its action and keeps its place in the list,
// and this holds for the built-in labels too.
void DebugPanel::Register(const std::string& label, std::function<void()> action) {
    AddBuiltIns();
    auto& options = State().options;
    auto same =
        std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.label == label; });
    if (same != options.end())
        same->action = std::move(action);
    else
        options.push_back({label, std::move(action)});
    Rebuild();
}

const std::vector<DebugPanel::Option>& DebugPanel::Options() {
    AddBuiltIns();
    return State().options;
}

bool DebugPanel::Invoke(const std::string& label) {
    for (const Option& o : Options())
        if (o.label == label) {
            Log::Info("debug: " + label);
            // A registration can reallocate the vector and leave o dangling, so the copy is what
            // runs, and the loop is left right after it.
            auto action = o.action;  // the action may register options
            action();
            return true;
        }
    return false;
}

void DebugPanel::Show() {
    AddBuiltIns();
    if (!State().overlay) Build();
}

// Only the overlay goes. Options and the fold state remain, so a later Show brings the panel back
// as it was.
void DebugPanel::Hide() {
    auto& s = State();
    if (s.overlay) Destroy(s.overlay.get());
    s.overlay = nullptr;
}

void DebugPanel::SetDebugBuild(bool debug) { State().debugBuild = debug; }

bool DebugPanel::IsDebugBuild() { return State().debugBuild; }

}  // namespace gh
