#include "outgame/settings/SettingsScreen.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "data/strings/ContentTranslations.h"
#include "engine/backend/Renderer.h"
#include "engine/core/ContentError.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "outgame/settings/PlayerSettingsRecord.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(WVRNEscapeOut::SettingsScreen, "SettingsScreen");
GH_METHOD(WVRNEscapeOut::SettingsScreen, "GotoHome", &WVRNEscapeOut::SettingsScreen::GotoHome);
GH_METHOD(WVRNEscapeOut::SettingsScreen, "ChooseLanguage", &WVRNEscapeOut::SettingsScreen::ChooseLanguage);

namespace WVRNEscapeOut {

namespace {
using Orvo::Comfort::PlayerSettings;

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
}  // namespace

void SettingsScreen::Start() {
    const PlayerSettings& now = Orvo::Comfort::Current();
    if (musicSlider) musicSlider->SetValueWithoutNotify(Percent(now.musicVolume));
    if (effectsSlider) effectsSlider->SetValueWithoutNotify(Percent(now.effectsVolume));
    if (textSpeedSlider) textSpeedSlider->SetValueWithoutNotify(now.textSpeed);
    if (autoAdvanceSlider) autoAdvanceSlider->SetValueWithoutNotify(Tenths(now.autoAdvanceDelay));
    if (fullScreenToggle) fullScreenToggle->SetIsOnWithoutNotify(now.fullScreen);
    if (fullScreenRow) fullScreenRow->SetActive(gh::Renderer::CanGoFullScreen());
    Show(now);
    ShowLanguage();

    Bind(musicSlider, &FromPercent, [](PlayerSettings& s, float v) { s.musicVolume = v; });
    Bind(effectsSlider, &FromPercent, [](PlayerSettings& s, float v) { s.effectsVolume = v; });
    // The player hears the new effects volume at once.
    gh::Ref<gh::AudioSource> sample = effectsSample;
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
    subscription_ = Orvo::Comfort::Subscribe([self](const PlayerSettings& s) {
        if (!self) return;
        if (self->fullScreenToggle) self->fullScreenToggle->SetIsOnWithoutNotify(s.fullScreen);
        self->Show(s);
    });
    backHandler_ = Orvo::Comfort::PushBackHandler([self] {
        if (self) self->GotoHome();
    });
}

void SettingsScreen::OnDestroy() {
    Orvo::Comfort::Unsubscribe(subscription_);
    Orvo::Comfort::RemoveBackHandler(backHandler_);
}

void SettingsScreen::Bind(gh::Ref<gh::Slider> slider, float (*toSetting)(float),
                          void (*store)(PlayerSettings&, float)) {
    if (!slider) return;
    slider->onValueChanged.AddListener([toSetting, store](float steps) {
        PlayerSettings s = Orvo::Comfort::Current();
        store(s, toSetting(steps));
        PlayerSettingsRecord::Change(s);
    });
}

void SettingsScreen::Show(const PlayerSettings& s) {
    SetText(musicValue, Format("%.0f%%", Percent(s.musicVolume)));
    SetText(effectsValue, Format("%.0f%%", Percent(s.effectsVolume)));
    SetText(textSpeedValue, Format("%.0f", s.textSpeed));
    SetText(autoAdvanceValue, Format("%.1f", s.autoAdvanceDelay));
}

void SettingsScreen::ChooseLanguage(std::string code) {
    using Orvo::UISystem::ContentTranslations;
    const std::optional<Orvo::UISystem::Language> language = Orvo::UISystem::LanguageFromCode(code);
    if (!language || code != Orvo::UISystem::LanguageCode(*language))
        throw gh::ContentError("SettingsScreen.ChooseLanguage: \"" + code +
                               "\" is no language the game is played in (ja, en, zh)");
    PlayerSettings s = Orvo::Comfort::Current();
    s.language = code;
    PlayerSettingsRecord::Change(s);
    ContentTranslations::Choose(*language);
    ShowLanguage();
}

void SettingsScreen::ShowLanguage() {
    const Orvo::UISystem::Language shown = Orvo::UISystem::ContentTranslations::Shown();
    size_t at = 0;
    for (Orvo::UISystem::Language language : Orvo::UISystem::kPlayedLanguages) {
        if (at < languageMarks.size() && languageMarks[at]) languageMarks[at]->SetActive(language == shown);
        ++at;
    }
}

void SettingsScreen::GotoHome() {
    // Leaving once is enough: a second back press during the transition does nothing.
    Orvo::Comfort::RemoveBackHandler(backHandler_);
    backHandler_ = 0;
    SceneLoaderWithTween::LoadScene(kHomeScene, SceneLoadTweenType::CenterScale);
}

}  // namespace WVRNEscapeOut
