/*
 * Closes a finished quest and prepares the next one. The quest is read before the selection moves
 * on, so the labels and the recorded clear belong to the one just played.
 */
#include "outgame/flow/StageClearRecepter.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/quests/StageQuest.h"
#include "outgame/records/QuestRoomRecord.h"

GH_COMPONENT(Orvo::WVRNEscape::StageClearRecepter, "StageClearRecepter");

namespace Orvo::WVRNEscape {

void StageClearRecepter::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->HideHintDisplay();
    WVRNEscapeOut::QuestRoomRecord::Clear();  // the quest is over: no room of it to go back to
    std::optional<WVRNEscapeOut::StageQuest> quest = WVRNEscapeOut::StageQuest::Current();
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    if (!quest || !controller) {
        WVRNEscapeOut::StageQuest::ReturnToEpisodes();
        return;
    }
    if (title) quest->ShowLabel(*title);
    if (subTitle) subTitle->text = quest->title;
    // Replaying quest 2 when the highest is 5 leaves 5.
    if (controller->GetHighestChapterID() < quest->id) controller->SetintHighestChapterID(quest->id);

    std::optional<WVRNEscapeOut::StageQuest> next;
    const std::vector<WVRNEscapeOut::StageQuest> quests = WVRNEscapeOut::StageQuest::All();
    // Next means next in the list, not id plus one. The bound i + 1 keeps quests[i + 1] inside the
    // list, so the last quest finds none.
    for (size_t i = 0; i + 1 < quests.size() && !next; ++i)
        if (quests[i].id == quest->id) next = quests[i + 1];
    // Returns before the selection changes, so the last quest stays selected.
    if (!next) {
        gh::Log::Error(LAST_QUEST_ERROR);
        return;
    }
    controller->SetSelectedChapterID(next->id);
    if (!nextEpisodeButton) return;
    gh::Ref<Dialog> dialog = notEnoughTicketDialog;
    // The callback holds its own ref to the dialog and tests it when called.
    nextEpisodeButton->Initialize(*next->vo, [dialog] {
        if (dialog) dialog->Open();
    });
}

}  // namespace Orvo::WVRNEscape
