#pragma once
#include <functional>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/quests/QuestVO.h"
#include "story/ui/ConfirmDialog.h"

namespace Orvo::WVRNEscape {

// A button that starts one quest: it pays the quest's tickets, records it as the current quest
// and goes to the stage start; with too few tickets it calls the error callback instead. Its
// cleared display shows once the saved progress has the quest cleared. With a confirm dialog set,
// a quest that costs tickets is asked about first and nothing is paid unless the player agrees.
class EpisodeButton : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr const char* STAGE_START_SCENE = "02_StageStart";

    gh::Ref<gh::Button> sceneLoadButton;
    gh::Ref<gh::GameObject> nesessaryTicketDisplay;
    gh::Ref<gh::Text> nesessaryTicketCount;
    gh::Ref<gh::GameObject> clearedDisplay;
    gh::Ref<ConfirmDialog> confirmDialog;

    void Initialize(const IQuestVO& questVO, std::function<void()> errorCallback);

    gh::Button* Button() const { return sceneLoadButton.get(); }
    int32_t QuestNumber() const { return questVO.ID(); }

    // What a press does: pays and starts the quest, or first asks when it costs tickets and a
    // confirm dialog is set; false when the tickets were short or a scene change already runs.
    bool StartQuest();
    // The question asked before `quest` is paid for with tickets, from `tickets` owned.
    static void AskToSpend(ConfirmDialog& dialog, const IQuestVO& quest, int32_t tickets,
                           std::function<void()> agreed);

    static void Fields(gh::FieldSet<EpisodeButton>& f) {
        f("sceneLoadButton", &EpisodeButton::sceneLoadButton);
        f("nesessaryTicketDisplay", &EpisodeButton::nesessaryTicketDisplay);
        f("nesessaryTicketCount", &EpisodeButton::nesessaryTicketCount);
        f("clearedDisplay", &EpisodeButton::clearedDisplay);
        f("confirmDialog", &EpisodeButton::confirmDialog);
    }

  private:
    bool PayAndStart();

    QuestVO questVO;
    std::function<void()> errorCallback;
    int listener = 0;
};

}  // namespace Orvo::WVRNEscape
