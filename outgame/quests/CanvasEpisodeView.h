#pragma once
#include <vector>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "outgame/quests/EpisodeButton.h"
#include "outgame/quests/EpisodeCanvasState.h"
#include "outgame/quests/IQuestVO.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// The episode screen: continue the current quest, or pick any unlocked quest from buttons that
// rise into place one after another. Continuing goes back into the current quest's room when
// the player left one in the middle, without paying again. With a confirm dialog set, starting a
// quest that costs tickets (by its button or by continuing) asks first.
class CanvasEpisodeView : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr const char* EPISODE_SCENE = "10_Episode";
    static constexpr const char* HOME_SCENE = "01_Home";
    // Milliseconds, counted from Start; the RISE times below are in seconds.
    static constexpr double BUTTON_DELAY_MS = 1000;
    // How far below its home position a piece starts, in local units.
    static constexpr float RISE_UNITS = 150;
    // Added per button index, so it is shorter than RISE_SECONDS and neighbouring rises overlap.
    static constexpr double RISE_STAGGER_SECONDS = 0.3;
    static constexpr double RISE_SECONDS = 0.75;

    gh::Ref<gh::GameObject> continueButtonParent;
    gh::Ref<gh::Button> continueButton;
    gh::Ref<gh::Button> episodeSelectButton;
    gh::Ref<gh::Button> backButton;
    gh::Ref<Dialog> notEnoughTicketDialog;
    gh::Ref<gh::GameObject> episodeButtonParent;
    gh::TemplateRef<EpisodeButton> episodeButtonTemplate;
    gh::Ref<gh::GameObject> finishedMark;  // shown once the last quest is cleared
    gh::Ref<ConfirmDialog> confirmDialog;

    gh::rx::ReactiveProperty<EpisodeCanvasState> canvasState{EpisodeCanvasState::Main};
    // Filled by CreateButtons in the order of vos; that order sets the stagger. Entries are
    // checked before use.
    std::vector<gh::Ref<EpisodeButton>> episodeButtons;

    void Start() override;

    void OnBackButton();
    void OnContinueButton();
    void ShowEpisodeButtons();
    void HideEpisodeButtons();

    static void Fields(gh::FieldSet<CanvasEpisodeView>& f) {
        f("continueButtonParent", &CanvasEpisodeView::continueButtonParent);
        f("continueButton", &CanvasEpisodeView::continueButton);
        f("episodeSelectButton", &CanvasEpisodeView::episodeSelectButton);
        f("backButton", &CanvasEpisodeView::backButton);
        f("notEnoughTicketDialog", &CanvasEpisodeView::notEnoughTicketDialog);
        f("episodeButtonParent", &CanvasEpisodeView::episodeButtonParent);
        f("episodeButtonTemplate", &CanvasEpisodeView::episodeButtonTemplate);
        f("finishedMark", &CanvasEpisodeView::finishedMark);
        f("confirmDialog", &CanvasEpisodeView::confirmDialog);
    }

  private:
    static gh::Task<void> CreateButtonsLater(gh::Ref<CanvasEpisodeView> self);
    void CreateButtons();
    void ShowState(EpisodeCanvasState state);
    void RiseButtons();
    void Continue(int32_t questID);

    // Copies made in Start, kept for building the buttons and for finding the quest to continue.
    std::vector<QuestVO> vos;
};

}  // namespace Orvo::WVRNEscape
