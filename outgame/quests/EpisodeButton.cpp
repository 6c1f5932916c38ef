/*
 * Turns one quest into a button that can pay for it and start it. Initialize stores the quest,
 * sets the ticket and cleared marks and attaches the press to StartQuest, so it must run before
 * the button is of use. StartQuest checks the tickets and either goes straight to PayAndStart or
 * puts AskToSpend in between. PayAndStart is the one place here that takes tickets, and it repeats
 * the checks itself.
 */
#include "outgame/quests/EpisodeButton.h"

#include "data/strings/TextFormat.h"
#include "engine/object/Registry.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::EpisodeButton, "EpisodeButton");

namespace Orvo::WVRNEscape {

void EpisodeButton::Initialize(const IQuestVO& quest, std::function<void()> onShort) {
    questVO = QuestVO(quest.ID(), quest.Title(), quest.Chapter(), quest.Episode(), quest.Text(),
                      quest.NesessaryTicket());
    errorCallback = std::move(onShort);
    const int32_t need = questVO.NesessaryTicket();
    // A free quest hides its ticket display.
    if (nesessaryTicketDisplay) nesessaryTicketDisplay->SetActive(need != 0);
    if (nesessaryTicketCount) nesessaryTicketCount->text = std::to_string(need);
    if (clearedDisplay) {
        // Quests are cleared in order: every quest up to the highest cleared one is.
        WVRNEscapeOut::IEscapeOutController* controller = Controller();
        clearedDisplay->SetActive(controller && questVO.ID() <= controller->GetHighestChapterID());
    }
    if (!sceneLoadButton) return;
    // Initialize can run again for another quest: the earlier listener goes first, or one press
    // would call StartQuest twice.
    if (listener) sceneLoadButton->onClick.RemoveListener(listener);
    gh::Ref<EpisodeButton> self = this;
    listener = sceneLoadButton->onClick.AddListener([self] {
        if (self) self->StartQuest();
    });
}

// True means the press was accepted, not that the quest was paid: with a question open, nothing is
// spent until the player agrees. Too few tickets call errorCallback and give false.
bool EpisodeButton::StartQuest() {
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    // A second press while the stage start loads would pay the quest twice.
    if (!controller || SceneLoaderWithTween::loading) return false;
    const int32_t tickets = controller->GetTicketCount();
    if (tickets < questVO.NesessaryTicket()) {
        if (errorCallback) errorCallback();
        return false;
    }
    if (questVO.NesessaryTicket() == 0 || !confirmDialog) return PayAndStart();
    gh::Ref<EpisodeButton> self = this;
    AskToSpend(*confirmDialog, questVO, tickets, [self] {
        if (self) self->PayAndStart();
    });
    return true;
}

// Only words the question and passes agreed on; it spends nothing. The caller must have checked
// that tickets covers the cost, since the remainder is shown as it comes out: 5 tickets and a cost
// of 2 announce 3 left.
void EpisodeButton::AskToSpend(ConfirmDialog& dialog, const IQuestVO& quest, int32_t tickets,
                               std::function<void()> agreed) {
    using UISystem::TextFormat;
    const int32_t need = quest.NesessaryTicket();
    const std::string body =
        std::to_string(quest.Chapter()) + "-" + std::to_string(quest.Episode()) + " " +
        TextFormat::Translate(quest.Title()) + "\n" +
        TextFormat::Format("チケット{0}枚を使ってはじめますか？", {std::to_string(need)}) + "\n" +
        TextFormat::Format("のこりは{0}枚になります。", {std::to_string(tickets - need)});
    dialog.Ask(TextFormat::Translate("チケットを使います"), body, TextFormat::Translate("はじめる"),
               std::move(agreed));
}

bool EpisodeButton::PayAndStart() {
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    // Checked again after a question: the count may have changed while it was open.
    if (!controller || SceneLoaderWithTween::loading) return false;
    const int32_t tickets = controller->GetTicketCount();
    if (tickets < questVO.NesessaryTicket()) {
        if (errorCallback) errorCallback();
        return false;
    }
    // The quest is selected and paid for before the scene load is asked for, so the stage start
    // finds both values already set.
    controller->SetSelectedChapterID(questVO.ID());
    controller->SetTicketCount(tickets - questVO.NesessaryTicket());
    SceneLoaderWithTween::LoadScene(STAGE_START_SCENE, SceneLoadTweenType::CenterScale);
    return true;
}

}  // namespace Orvo::WVRNEscape
