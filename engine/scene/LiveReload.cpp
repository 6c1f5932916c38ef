#include "engine/scene/LiveReload.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

namespace gh {

namespace {
// Often enough to feel immediate, rarely enough that the stat calls cost nothing.
constexpr double kPollEvery = 0.25;
// Above the game's canvases and the debug panel.
constexpr int kSortingOrder = 32500;
constexpr float kLineHeight = 180;
constexpr size_t kLongestMessage = 240;  // text units; the rest of a long reason is in the log

struct ReloadState {
    bool active = false;
    FrameHookId hook = 0;
    double nextPoll = 0;
    std::string line;
    std::string gameLoadError;  // the last failed scene change of the game itself, once shown
    bool showingGameLoadError = false;
    Ref<GameObject> overlay;
    Ref<Text> label;
};
ReloadState& State() {
    static ReloadState s;
    return s;
}
GH_STATIC_RESET([] {
    auto& s = State();
    if (s.hook) RemoveFrameHook(s.hook);
    s = ReloadState{};
});

void BuildOverlay() {
    auto& s = State();
    GameObject* root = GameObject::Create("LiveReloadLog", nullptr, true);
    DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    GameObject* band = GameObject::Create("Line", root->transform(), true);
    auto* bandRect = static_cast<RectTransform*>(band->transform());
    bandRect->sizeDelta = {RectTransform::kReferenceSize.x, kLineHeight};
    bandRect->SetAnchoredPosition({0, -RectTransform::kReferenceSize.y / 2 + kLineHeight / 2});
    auto* back = band->AddComponent<Image>();
    back->color = Color(0.42f, 0.07f, 0.09f, 0.94f);
    back->raycastTarget = false;  // the game under it stays playable
    GameObject* textObject = GameObject::Create("Text", band->transform(), true);
    auto* textRect = static_cast<RectTransform*>(textObject->transform());
    textRect->sizeDelta = {RectTransform::kReferenceSize.x - 48, kLineHeight - 24};
    auto* text = textObject->AddComponent<Text>();
    text->fontSize = 30;
    text->color = Color::white();
    text->alignment = TextAnchor::MiddleLeft;
    text->richText = false;  // a reason may hold '<'
    text->verticalOverflow = VerticalWrapMode::Truncate;
    text->raycastTarget = false;
    s.overlay = root;
    s.label = text;
}

void ShowLine(const std::string& what, const std::string& reason) {
    auto& s = State();
    std::string shown = text::Utf16Prefix(reason, kLongestMessage);
    if (shown.size() < reason.size()) shown += "…";
    s.line = what + ": " + shown;
    s.showingGameLoadError = false;
    if (!s.overlay || !s.label) {
        if (s.overlay) Destroy(s.overlay.get());
        BuildOverlay();
    }
    s.label->text = s.line;
}

void HideLine() {
    auto& s = State();
    s.line.clear();
    s.showingGameLoadError = false;
    if (s.overlay) Destroy(s.overlay.get());
    s.overlay = nullptr;
    s.label = nullptr;
}

void Reload(const std::vector<std::string>& changed) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene || scene == World::Get().persistentScene()) return;
    std::string name = scene->name;
    std::string what = changed.front();
    if (changed.size() > 1) what += " and " + std::to_string(changed.size() - 1) + " more";
    Log::Info("live reload: " + what + " changed; reloading scene " + name);
    // Cached copies would hand the new scene the old files; holders of the old ones keep theirs.
    Template::ClearCache();
    Assets::ClearCache();
    Sprite::ClearCache();
    AudioClip::ClearCache();
    try {
        SceneManager::LoadNow(name);
    } catch (const std::exception& e) {
        Log::Error("live reload: scene " + name + " kept, the new files do not load: " + e.what());
        ShowLine("reload failed", e.what());
        return;
    }
    HideLine();
    Log::Info("live reload: scene " + name + " reloaded");
}

// A scene the game moves to may be the one an author broke: its error goes on the line too, and
// the line goes once a scene loads again.
void FollowGameLoads() {
    auto& s = State();
    const std::string& error = SceneManager::lastError();
    if (error == s.gameLoadError) return;
    s.gameLoadError = error;
    if (!error.empty()) {
        ShowLine("scene load failed", error);
        s.showingGameLoadError = true;
    } else if (s.showingGameLoadError) {
        HideLine();
    }
}
}  // namespace

void LiveReload::Start() {
    auto& s = State();
    if (s.active) return;
    s.active = true;
    ContentWatch::Enable(true);
    s.nextPoll = Time::unscaledTime() + kPollEvery;
    if (!s.hook)
        s.hook = AttachToFrame(FrameSlot::LiveReload, [] {
            auto& st = State();
            if (!st.active) return;
            FollowGameLoads();
            if (Time::unscaledTime() < st.nextPoll) return;
            st.nextPoll = Time::unscaledTime() + kPollEvery;
            Poll();
        });
}

void LiveReload::Stop() {
    auto& s = State();
    s.active = false;
    ContentWatch::Enable(false);
    HideLine();
}

bool LiveReload::active() { return State().active; }

void LiveReload::Poll() {
    if (!State().active) return;
    std::vector<std::string> changed = ContentWatch::Changed();
    if (!changed.empty()) Reload(changed);
}

const std::string& LiveReload::logLine() { return State().line; }

}  // namespace gh
