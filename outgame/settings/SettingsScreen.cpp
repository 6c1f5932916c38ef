/*
 * Connects the settings controls to the settings in force, in both directions. Start fills the
 * controls without notifying, then adds listeners that copy the current settings, change one value
 * and hand the copy to PlayerSettingsRecord::Change, which stores and applies it. The value texts
 * and the toggle are refreshed from the settings subscription, not by the listeners, so changes
 * made elsewhere show as well. Start's subscription and back handler are held by number and must
 * be given up in OnDestroy. Leaving leads home, or back into the quest room the screen was opened
 * from.
 */
#include "outgame/settings/SettingsScreen.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "data/strings/ContentTranslations.h"
#include "engine/backend/Renderer.h"
#include "engine/core/ContentError.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "outgame/flow/QuestResume.h"
#include "outgame/settings/PlayerSettingsRecord.h"
#include "story/ui/SceneLoadButton.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(WVRNEscapeOut::SettingsScreen, "SettingsScreen");
GH_METHOD(WVRNEscapeOut::SettingsScreen, "GotoHome", &WVRNEscapeOut::SettingsScreen::GotoHome);
GH_METHOD(WVRNEscapeOut::SettingsScreen, "ChooseLanguage", &WVRNEscapeOut::SettingsScreen::ChooseLanguage);

namespace WVRNEscapeOut {

namespace {
using Orvo::Comfort::PlayerSettings;

// Rounding puts the slider on a whole step despite float error: 0.3 becomes 30, and FromPercent
// turns 30 back into 0.3. Tenths does the same for seconds, 1.5 becoming 15.
float Percent(float volume) { return std::round(volume * 100); }
float FromPercent(float steps) { return steps / 100; }
float Tenths(float seconds) { return std::round(seconds * 10); }
float FromTenths(float steps) { return steps / 10; }
float Same(float steps) { return steps; }

std::string Format(const char* format, float value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void SetText(const gh::Ref<gh::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Moves `value` along x so that its right edge is a third of the unit's size before the unit's
// drawn words (the unit right-aligned in its rectangle, both under one parent).
void PlaceBeforeUnit(const gh::Ref<gh::Text>& value, const gh::Ref<gh::Text>& unit) {
    if (!value || !unit) return;
    auto* valueRect = value->rectTransform();
    auto* unitRect = unit->rectTransform();
    // Both positions are local to the parent, so they can be compared only under the same one.
    if (!valueRect || !unitRect || valueRect->parent() != unitRect->parent()) return;
    const float words = unit->text.empty() ? 0 : unit->Layout().width;
    // A unit without words leaves no gap either, and the value then ends at the unit's own right
    // edge.
    const float gap = words > 0 ? unit->fontSize / 3.f : 0;
    // With the unit at x 100, its xMax 50, words 60 wide and font size 30, the gap is 10 and right
    // is 80. A value whose xMax is 40 then moves to x 40.
    const float right = unitRect->localPosition.x + unitRect->rect().xMax() - words - gap;
    valueRect->localPosition.x = right - valueRect->rect().xMax();
}
}  // namespace

void SettingsScreen::Start() {
    const PlayerSettings& now = Orvo::Comfort::Current();
    // Setting a value with notification would count as a player's change once listeners exist, and
    // write the record again.
    if (musicSlider) musicSlider->SetValueWithoutNotify(Percent(now.musicVolume));
    if (effectsSlider) effectsSlider->SetValueWithoutNotify(Percent(now.effectsVolume));
    if (textSpeedSlider) textSpeedSlider->SetValueWithoutNotify(now.textSpeed);
    if (autoAdvanceSlider) autoAdvanceSlider->SetValueWithoutNotify(Tenths(now.autoAdvanceDelay));
    ShowFullScreen(now);
    if (fullScreenRow) fullScreenRow->SetActive(gh::Renderer::CanGoFullScreen());
    Show(now);
    ShowLanguage();

    Bind(musicSlider, &FromPercent, [](PlayerSettings& s, float v) { s.musicVolume = v; });
    Bind(effectsSlider, &FromPercent, [](PlayerSettings& s, float v) { s.effectsVolume = v; });
    // The player hears the new effects volume at once.
    gh::Ref<gh::AudioSource> sample = effectsSample;
    // Added after Bind's listener, which applies the new volume; a sample started ahead of it
    // would begin at the old one.
    if (effectsSlider)
        effectsSlider->onValueChanged.AddListener([sample](float) {
            if (sample) sample->Play();
        });
    Bind(textSpeedSlider, &Same, [](PlayerSettings& s, float v) { s.textSpeed = v; });
    Bind(autoAdvanceSlider, &FromTenths, [](PlayerSettings& s, float v) { s.autoAdvanceDelay = v; });
    if (fullScreenToggle)
        fullScreenToggle->onValueChanged.AddListener([](bool on) {
            PlayerSettings s = Orvo::Comfort::Current();
            s.fullScreen = on;
            PlayerSettingsRecord::Change(s);
        });

    // F11 changes full screen while the screen is open: the toggle follows.
    gh::Ref<SettingsScreen> self = this;
    // The callbacks hold a Ref and test it before use, rather than relying on a bare this.
    subscription_ = Orvo::Comfort::Subscribe([self](const PlayerSettings& s) {
        if (!self) return;
        self->ShowFullScreen(s);
        self->Show(s);
    });
    backHandler_ = Orvo::Comfort::PushBackHandler([self] {
        if (self) self->GotoHome();
    });
    // The screen's own buttons home go back into the room as well.
    if (std::optional<std::string> room = RoomOpenedFrom()) LeadButtonsBack(*room);
}

// Each frame, as a unit's words are put in the player's language when its label starts.
void SettingsScreen::LateUpdate() {
    PlaceBeforeUnit(textSpeedValue, textSpeedUnit);
    PlaceBeforeUnit(autoAdvanceValue, autoAdvanceUnit);
}

void SettingsScreen::OnDestroy() {
    // backHandler_ is already 0 here when GotoHome removed the handler first.
    Orvo::Comfort::Unsubscribe(subscription_);
    Orvo::Comfort::RemoveBackHandler(backHandler_);
}

void SettingsScreen::Bind(gh::Ref<gh::Slider> slider, float (*toSetting)(float),
                          void (*store)(PlayerSettings&, float)) {
    if (!slider) return;
    slider->onValueChanged.AddListener([toSetting, store](float steps) {
        // Starting from the current settings keeps the other values. A music slider at 35 passes
        // through FromPercent as 0.35, store puts that in musicVolume, and the whole record is
        // saved.
        PlayerSettings s = Orvo::Comfort::Current();
        store(s, toSetting(steps));
        PlayerSettingsRecord::Change(s);
    });
}

void SettingsScreen::Show(const PlayerSettings& s) {
    SetText(musicValue, Format("%.0f%%", Percent(s.musicVolume)));
    SetText(effectsValue, Format("%.0f%%", Percent(s.effectsVolume)));
    SetText(textSpeedValue, Format("%.0f", s.textSpeed));
    // Shown in seconds although its slider counts tenths: a delay of 1.5 reads "1.5" with the
    // slider at 15.
    SetText(autoAdvanceValue, Format("%.1f", s.autoAdvanceDelay));
}

void SettingsScreen::ShowFullScreen(const PlayerSettings& s) {
    if (!fullScreenToggle) return;
    // A window that kept its size when full screen was asked for: the switch shows it off,
    // dimmed, and takes no tap.
    const bool refused = gh::Renderer::FullScreenRefused();
    // Set without notifying, because the toggle's listener calls Change and this method itself
    // runs from the settings subscription.
    fullScreenToggle->SetIsOnWithoutNotify(s.fullScreen && !refused);
    fullScreenToggle->interactable = !refused;
    if (refused && fullScreenRow)
        for (gh::Graphic* graphic : fullScreenRow->GetComponentsInChildren<gh::Graphic>())
            graphic->color.a = 0.35f;
}

void SettingsScreen::ChooseLanguage(std::string code) {
    using Orvo::UISystem::ContentTranslations;
    const std::optional<Orvo::UISystem::Language> language = Orvo::UISystem::LanguageFromCode(code);
    // Converting the language back to its code admits only the exact spelling LanguageCode gives,
    // so no variant reaches the stored record. The throw comes before anything is changed.
    if (!language || code != Orvo::UISystem::LanguageCode(*language))
        throw gh::ContentError("SettingsScreen.ChooseLanguage: \"" + code +
                               "\" is no language the game is played in (ja, en, zh)");
    PlayerSettings s = Orvo::Comfort::Current();
    s.language = code;
    PlayerSettingsRecord::Change(s);
    ContentTranslations::Choose(*language);
    // Comes after Choose, since the marks follow the language ContentTranslations reports as
    // shown.
    ShowLanguage();
}

void SettingsScreen::ShowLanguage() {
    const Orvo::UISystem::Language shown = Orvo::UISystem::ContentTranslations::Shown();
    size_t at = 0;
    for (Orvo::UISystem::Language language : Orvo::UISystem::kPlayedLanguages) {
        // Marks are matched by position in kPlayedLanguages. The index advances past an empty
        // entry too, so later marks stay with their languages, and a list that is too short just
        // leaves the last ones unmarked.
        if (at < languageMarks.size() && languageMarks[at]) languageMarks[at]->SetActive(language == shown);
        ++at;
    }
}

void SettingsScreen::GotoHome() {
    // Leaving once is enough: a second back press during the transition does nothing.
    Orvo::Comfort::RemoveBackHandler(backHandler_);
    backHandler_ = 0;
    // The room check comes first, so a resumable quest is not entered when the settings were
    // opened from another screen. If Resume returns false, the home screen is loaded instead.
    if (RoomOpenedFrom() && Orvo::WVRNEscape::QuestResume::Resume()) return;
    SceneLoaderWithTween::LoadScene(kHomeScene, SceneLoadTweenType::CenterScale);
}

// Opened from a room's menu, the settings lead back into that room as it was left.
std::optional<std::string> SettingsScreen::RoomOpenedFrom() {
    std::optional<WVRNEscapeOut::QuestRoomRecord> room = Orvo::WVRNEscape::QuestResume::Resumable();
    // A stored room alone is not enough: the scene shown before this one must be that room. Coming
    // from "01_Home", the result is empty even while a quest could be resumed.
    if (!room || SceneLoaderWithTween::prevSceneName != room->scene) return std::nullopt;
    return room->scene;
}

void SettingsScreen::LeadButtonsBack(const std::string& room) {
    gh::Scene* scene = gameObject()->scene();
    if (!scene) return;
    // Searches from the scene's roots, as a button home need not sit below this component's
    // object.
    for (gh::GameObject* root : scene->GetRootGameObjects())
        for (SceneLoadButton* button : root->GetComponentsInChildren<SceneLoadButton>(true))
            if (button->scene == kHomeScene) button->SetScene(room);
}

}  // namespace WVRNEscapeOut
