#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerComforts.h"
#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace WVRNEscapeOut {

// The settings screen: one control per setting, each change stored and put in force at once.
// The sliders count in whole steps: volumes in percent, text speed in characters a second, the
// auto-advance delay in tenths of a second. The language buttons call ChooseLanguage with their
// language's code; the chosen one's mark shows. The back key returns to the home screen, or to
// the room of a quest when the settings were opened from its menu.
// A value with a unit (right-aligned, the value's right neighbour) is kept just before the
// unit's words as the language draws them, so that every row ends at the one edge.
class SettingsScreen : public gh::Component {
  public:
    static constexpr const char* kHomeScene = "01_Home";

    gh::Ref<gh::Slider> musicSlider;
    gh::Ref<gh::Slider> effectsSlider;
    gh::Ref<gh::Slider> textSpeedSlider;
    gh::Ref<gh::Slider> autoAdvanceSlider;
    gh::Ref<gh::Text> musicValue;
    gh::Ref<gh::Text> effectsValue;
    gh::Ref<gh::Text> textSpeedValue;
    gh::Ref<gh::Text> autoAdvanceValue;
    gh::Ref<gh::Text> textSpeedUnit;
    gh::Ref<gh::Text> autoAdvanceUnit;
    gh::Ref<gh::Toggle> fullScreenToggle;
    gh::Ref<gh::GameObject> fullScreenRow;   // shown where the game runs in a window, dimmed where
                                             // the window system kept full screen out
    gh::Ref<gh::AudioSource> effectsSample;  // played at each change of the effects volume
    // The mark on each language's button, in the order Japanese, English, Chinese.
    std::vector<gh::Ref<gh::GameObject>> languageMarks;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Back to the home screen (or the room the settings were opened from), as the back button
    // and the back key do.
    void GotoHome();
    // Plays the game in the language of `code` ("ja", "en", "zh") from now on, this screen
    // included, and stores the choice.
    void ChooseLanguage(std::string code);

    static void Fields(gh::FieldSet<SettingsScreen>& f) {
        f("musicSlider", &SettingsScreen::musicSlider);
        f("effectsSlider", &SettingsScreen::effectsSlider);
        f("textSpeedSlider", &SettingsScreen::textSpeedSlider);
        f("autoAdvanceSlider", &SettingsScreen::autoAdvanceSlider);
        f("musicValue", &SettingsScreen::musicValue);
        f("effectsValue", &SettingsScreen::effectsValue);
        f("textSpeedValue", &SettingsScreen::textSpeedValue);
        f("autoAdvanceValue", &SettingsScreen::autoAdvanceValue);
        f("textSpeedUnit", &SettingsScreen::textSpeedUnit);
        f("autoAdvanceUnit", &SettingsScreen::autoAdvanceUnit);
        f("fullScreenToggle", &SettingsScreen::fullScreenToggle);
        f("fullScreenRow", &SettingsScreen::fullScreenRow);
        f("effectsSample", &SettingsScreen::effectsSample);
        f("languageMarks", &SettingsScreen::languageMarks);
    }

  private:
    static std::optional<std::string> RoomOpenedFrom();
    void LeadButtonsBack(const std::string& room);
    void Bind(gh::Ref<gh::Slider> slider, float (*toSetting)(float),
              void (*store)(Orvo::Comfort::PlayerSettings&, float));
    void Show(const Orvo::Comfort::PlayerSettings& settings);
    void ShowFullScreen(const Orvo::Comfort::PlayerSettings& settings);
    void ShowLanguage();

    int backHandler_ = 0;
    int subscription_ = 0;
};

}  // namespace WVRNEscapeOut
