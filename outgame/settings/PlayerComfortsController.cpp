/*
 * Carries the settings in force to the mixer and the window, and turns the global keys into
 * actions. Awake subscribes ApplyToPlatform, loads the stored settings, applies them and then
 * picks the language. Later changes go through PlayerSettingsRecord::Change, which stores and
 * applies them, so the F11 branch does not touch the window itself.
 */
#include "outgame/settings/PlayerComfortsController.h"

#include "data/strings/ContentTranslations.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Log.h"
#include "engine/media/Mixer.h"
#include "engine/object/Registry.h"
#include "engine/services/SystemLanguages.h"
#include "engine/ui/Input.h"
#include "outgame/settings/PlayerSettingsRecord.h"

GH_COMPONENT(WVRNEscapeOut::PlayerComfortsController, "PlayerComfortsController");

namespace WVRNEscapeOut {

void PlayerComfortsController::ApplyToPlatform(const Orvo::Comfort::PlayerSettings& settings) {
    gh::Mixer::SetGroupVolume(kMusicGroup, settings.musicVolume);
    gh::Mixer::SetGroupVolume(kEffectsGroup, settings.effectsVolume);
    // This also ends the undo below: Change applies the settings again, and if that leads back
    // here, fullScreen is false like the window and the call returns.
    if (gh::Renderer::IsFullScreen() == settings.fullScreen) return;
    gh::Renderer::SetFullScreen(settings.fullScreen);
    // A window that stayed as it was: the setting goes back to off, as the screen is.
    if (settings.fullScreen && !gh::Renderer::IsFullScreen()) {
        Orvo::Comfort::PlayerSettings undone = settings;
        undone.fullScreen = false;
        PlayerSettingsRecord::Change(undone);
    }
}

void PlayerComfortsController::Awake() {
    // Subscribed before Apply, so that the stored settings can reach the platform on this first
    // call.
    subscription_ = Orvo::Comfort::Subscribe(&ApplyToPlatform);
    const Orvo::Comfort::PlayerSettings settings = PlayerSettingsRecord::Load();
    Orvo::Comfort::Apply(settings);
    StartLanguage(settings);
}

void PlayerComfortsController::StartLanguage(const Orvo::Comfort::PlayerSettings& settings) {
    using Orvo::UISystem::ContentTranslations;
    ContentTranslations::AttachContentTable();
    ContentTranslations::ChooseAtStart(Orvo::UISystem::LanguageFromCode(settings.language),
                                       gh::SystemLanguages::Preferred());
}

void PlayerComfortsController::OnDestroy() { Orvo::Comfort::Unsubscribe(subscription_); }

void PlayerComfortsController::Update() {
    // Escape that cancelled an edit has done its job.
    bool escape = gh::Input::GetKeyUp("Escape") && !gh::Input::KeyTakenByField("Escape");
    if (escape || gh::Input::GetKeyUp("AC Back")) Orvo::Comfort::DispatchBack();
    if (gh::Input::GetKeyUp("F11")) {
        Orvo::Comfort::PlayerSettings settings = Orvo::Comfort::Current();
        // A refusal holds back only switching on; a setting that is already on can still be
        // switched off.
        if (!settings.fullScreen && gh::Renderer::FullScreenRefused()) {
            gh::Log::Info("F11: full screen is not available here");
            return;
        }
        settings.fullScreen = !settings.fullScreen;
        PlayerSettingsRecord::Change(settings);
    }
}

}  // namespace WVRNEscapeOut
