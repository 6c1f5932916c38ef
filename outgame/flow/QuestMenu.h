#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// The menu of every room of a quest, kept with the escape game's views. Its button sits across
// from the hint lamp while a room is loaded (QuestSceneRecepter shows it); the button, or the
// back key whenever the button could be pressed, opens it. From it the player goes home or to
// the settings, leaving the room as it is to come back to, or opens the hints.
class QuestMenu : public gh::Component {
  public:
    static constexpr const char* kHomeScene = "01_Home";
    static constexpr const char* kSettingsScene = "Settings";

    gh::Ref<gh::GameObject> menuButton;
    gh::Ref<Dialog> dialog;

    // A room was entered or left: the button and the back key are offered while one is loaded.
    void Show();
    void Hide();

    void Open();
    void Close();
    void GotoHome();
    void OpenSettings();
    void OpenHints();

    void OnDestroy() override;

    static void Fields(gh::FieldSet<QuestMenu>& f) {
        f("menuButton", &QuestMenu::menuButton);
        f("dialog", &QuestMenu::dialog);
    }

  private:
    void Leave(const char* scene);
    // The dialog gone at once: a closing one would cover the next screen or the hints for a second.
    void PutAway();

    int backHandler_ = 0;
};

}  // namespace Orvo::WVRNEscape
