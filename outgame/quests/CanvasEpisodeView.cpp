/*
 * Drives the episode screen from one list of quests, vos, filled at start from the two
 * controllers. The canvasState property decides what is visible: the buttons set it, and the
 * subscription passes it to ShowState. The quest buttons are made from vos after a delay and then
 * run on their own, paying through EpisodeButton. Continuing is handled here: OnContinueButton
 * tries the room left open, then finds the selected quest in vos, asks if it costs tickets, and
 * lets Continue pay and load the stage start.
 */
#include "outgame/quests/CanvasEpisodeView.h"

#include <algorithm>

#include "data/strings/ContentTranslations.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/controller/OutGameController.h"
#include "outgame/flow/QuestResume.h"
#include "outgame/quests/StageQuest.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::CanvasEpisodeView, "CanvasEpisodeView");
GH_METHOD(Orvo::WVRNEscape::CanvasEpisodeView, "OnBackButton",
          &Orvo::WVRNEscape::CanvasEpisodeView::OnBackButton);

namespace Orvo::WVRNEscape {

void CanvasEpisodeView::Start() {
    auto* outGame = gh::FindFirst<OuteGame::OutGameController>();
    WVRNEscapeOut::IEscapeOutController* escapeOut = Controller();
    vos.clear();
    // Without both controllers vos stays empty: no quest buttons are made, and the continue button
    // works only if there is a room to go back to.
    if (outGame && escapeOut)
        for (const IQuestVO* quest : outGame->GetUpOneQuestVOs(escapeOut->GetHighestChapterID()))
            vos.emplace_back(quest->ID(), quest->Title(), quest->Chapter(), quest->Episode(), quest->Text(),
                             quest->NesessaryTicket());
    if (finishedMark)
        finishedMark->SetActive(escapeOut &&
                                WVRNEscapeOut::StageQuest::GameFinished(escapeOut->GetHighestChapterID()));

    gh::Ref<CanvasEpisodeView> self = this;
    if (continueButton) {
        // A room left in the middle of a quest can be gone back to, even by a player who has
        // cleared nothing yet.
        continueButton->interactable = vos.size() > 1 || QuestResume::Resumable().has_value();
        continueButton->onClick.AddListener([self] {
            if (self) self->OnContinueButton();
        });
    }
    if (episodeSelectButton)
        episodeSelectButton->onClick.AddListener([self] {
            // Notifies even when the state is EpisodeSelect already, so another press plays the
            // rise again.
            if (self) self->canvasState.SetValueAndForceNotify(EpisodeCanvasState::EpisodeSelect);
        });
    if (backButton)
        backButton->onClick.AddListener([self] {
            if (self) self->OnBackButton();
        });
    canvasState
        .Subscribe([self](const EpisodeCanvasState& state) {
            if (self) self->ShowState(state);
        })
        .AddTo(this);
    // Until the buttons exist RiseButtons has nothing to move, so buttons made while the selection
    // is already open appear in place without rising.
    StartCoroutine(CreateButtonsLater(this));
}

void CanvasEpisodeView::ShowState(EpisodeCanvasState state) {
    if (continueButtonParent) continueButtonParent->SetActive(state == EpisodeCanvasState::Main);
    if (state == EpisodeCanvasState::EpisodeSelect) {
        ShowEpisodeButtons();
        RiseButtons();
    } else {
        HideEpisodeButtons();
    }
}

void CanvasEpisodeView::ShowEpisodeButtons() {
    if (episodeButtonParent) episodeButtonParent->SetActive(true);
}

void CanvasEpisodeView::HideEpisodeButtons() {
    if (episodeButtonParent) episodeButtonParent->SetActive(false);
}

void CanvasEpisodeView::RiseButtons() {
    for (size_t i = 0; i < episodeButtons.size(); ++i) {
        if (!episodeButtons[i]) continue;
        // The delay follows the index: the third button (i = 2) starts after 0.6 s and is in place
        // at 1.35 s. An unset entry is skipped but still takes up its turn.
        const double delay = static_cast<double>(i) * RISE_STAGGER_SECONDS;
        for (gh::Graphic* graphic :
             episodeButtons[i]->gameObject()->GetComponentsInChildren<gh::Graphic>(true)) {
            gh::Transform* t = graphic->transform();
            // A second press finds the pieces mid-rise: they settle first, so the rise starts from
            // where they belong.
            gh::tween::KillAll(t, true);
            gh::tween::KillAll(graphic, true);
            const gh::Vec3 home = t->localPosition;
            // Starts 150 units low and invisible, then returns to home: a piece at y = 40 is put
            // at -110 and rises to 40. The fade ends at full opacity, whatever alpha the piece had
            // before.
            t->localPosition = {home.x, home.y - RISE_UNITS, home.z};
            gh::tween::LocalMove(t, home, RISE_SECONDS).Delay(delay);
            graphic->color.a = 0;
            gh::tween::Fade(graphic, 1, RISE_SECONDS).Delay(delay);
        }
    }
}

// A static task holding a Ref, so that the view can be checked after the wait; the player may have
// left the screen within that second.
gh::Task<void> CanvasEpisodeView::CreateButtonsLater(gh::Ref<CanvasEpisodeView> self) {
    co_await gh::Delay(BUTTON_DELAY_MS);
    if (self) self->CreateButtons();
}

void CanvasEpisodeView::CreateButtons() {
    if (!episodeButtonTemplate || !episodeButtonParent) return;
    gh::Ref<CanvasEpisodeView> self = this;
    for (const QuestVO& quest : vos) {
        EpisodeButton* button = episodeButtonTemplate.Instantiate(episodeButtonParent->transform());
        if (!button) continue;
        button->transform()->localScale = {1, 1, 1};
        // Named by the quest's id, so that each button can be told apart (play scripts, the debugger).
        button->gameObject()->name = "Quest" + std::to_string(quest.ID());
        if (auto* label = button->gameObject()->GetComponentInChildren<gh::Text>(true)) {
            // The quest's number before its title, in every language.
            const std::string number =
                std::to_string(quest.Chapter()) + "-" + std::to_string(quest.Episode()) + " ";
            label->SetTranslatedText(number + UISystem::ContentTranslations::Of(quest.Title()),
                                     number + quest.Title());
        }
        button->Initialize(quest, [self] {
            if (self && self->notEnoughTicketDialog) self->notEnoughTicketDialog->Open();
        });
        // Can follow Initialize because the button reads confirmDialog when it is pressed, not
        // when it is set up.
        button->confirmDialog = confirmDialog;
        episodeButtons.emplace_back(button);
    }
}

// Leaving the selection loads the episode scene afresh, where canvasState begins at Main again;
// from Main the way back is the home scene.
void CanvasEpisodeView::OnBackButton() {
    const bool selecting = canvasState.Value() == EpisodeCanvasState::EpisodeSelect;
    SceneLoaderWithTween::LoadScene(selecting ? EPISODE_SCENE : HOME_SCENE, SceneLoadTweenType::CenterScale);
}

void CanvasEpisodeView::OnContinueButton() {
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    if (!controller || SceneLoaderWithTween::loading) return;
    // The current quest's room was left as it was: back into it, paid already.
    if (QuestResume::Resume()) return;
    // The selected chapter ID is compared with quest IDs, not with a quest's Chapter(). An ID that
    // is not among the quests in vos ends in the logged error and starts nothing.
    const int32_t selected = controller->GetSelectedChapterID();
    auto found =
        std::find_if(vos.begin(), vos.end(), [selected](const QuestVO& q) { return q.ID() == selected; });
    if (found == vos.end()) {
        gh::Log::Error("対象のクエストデータがありませんID=" + std::to_string(selected));
        return;
    }
    const int32_t tickets = controller->GetTicketCount();
    if (tickets < found->NesessaryTicket()) return;
    // A free quest, or a screen without a confirm dialog, starts without a question.
    if (found->NesessaryTicket() == 0 || !confirmDialog) {
        Continue(found->ID());
        return;
    }
    gh::Ref<CanvasEpisodeView> self = this;
    // The ID is kept rather than the iterator, which would dangle if vos were refilled while the
    // question is open; Continue looks the quest up again.
    const int32_t id = found->ID();
    EpisodeButton::AskToSpend(*confirmDialog, *found, tickets, [self, id] {
        if (self) self->Continue(id);
    });
}

void CanvasEpisodeView::Continue(int32_t questID) {
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    auto found =
        std::find_if(vos.begin(), vos.end(), [questID](const QuestVO& q) { return q.ID() == questID; });
    // Checked again after a question: the count may have changed while it was open.
    if (!controller || SceneLoaderWithTween::loading || found == vos.end()) return;
    const int32_t tickets = controller->GetTicketCount();
    if (tickets < found->NesessaryTicket()) return;
    // Reached only after the loading, lookup and ticket checks, so the count cannot go below zero
    // here: 5 tickets and a cost of 2 leave 3.
    controller->SetTicketCount(tickets - found->NesessaryTicket());
    controller->SetSelectedChapterID(found->ID());
    SceneLoaderWithTween::LoadScene(EpisodeButton::STAGE_START_SCENE, SceneLoadTweenType::CenterScale);
}

}  // namespace Orvo::WVRNEscape
