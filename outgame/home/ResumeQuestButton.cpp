/*
 * Asks QuestResume once, at start, for a resumable room, and shows, labels and wires the button
 * from that answer; the press then leaves the return to QuestResume.
 */
#include "outgame/home/ResumeQuestButton.h"

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "outgame/flow/QuestResume.h"
#include "outgame/quests/StageQuest.h"

GH_COMPONENT(Orvo::WVRNEscape::ResumeQuestButton, "ResumeQuestButton");

namespace Orvo::WVRNEscape {

void ResumeQuestButton::Start() {
    std::optional<WVRNEscapeOut::QuestRoomRecord> room = QuestResume::Resumable();
    gameObject()->SetActive(room.has_value());
    if (!room) return;
    // The label keeps its existing text when the room's quest is not found.
    if (questLabel)
        if (std::optional<WVRNEscapeOut::StageQuest> quest = WVRNEscapeOut::StageQuest::Find(room->quest))
            questLabel->text =
                std::to_string(quest->chapter) + "-" + std::to_string(quest->episode) + " " + quest->title;
    if (button) button->onClick.AddListener([] { QuestResume::Resume(); });
}

}  // namespace Orvo::WVRNEscape
