/*
 * Decides whether the recorded room can still be entered and loads it. Resume asks Resumable again
 * at each call, so a room that no longer qualifies is not loaded.
 */
#include "outgame/flow/QuestResume.h"

#include <algorithm>

#include "core/OutGameBase.h"
#include "engine/scene/SceneManager.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "story/ui/SceneLoaderWithTween.h"

namespace Orvo::WVRNEscape {

std::optional<WVRNEscapeOut::QuestRoomRecord> QuestResume::Resumable() {
    const WVRNEscapeOut::QuestRoomRecord room = WVRNEscapeOut::QuestRoomRecord::Load();
    if (room.scene.empty()) return std::nullopt;
    WVRNEscapeOut::IEscapeOutController* controller = WVRNEscapeOut::BaseRecepterExtensions::GetController();
    // A room recorded for another quest does not count: with quest 3 selected, a room of quest 2
    // gives none.
    if (!controller || controller->GetSelectedChapterID() != room.quest) return std::nullopt;
    const std::vector<std::string>& scenes = gh::SceneManager::BuildScenes();
    // The recorded name must still be among the build's scenes.
    if (std::find(scenes.begin(), scenes.end(), room.scene) == scenes.end()) return std::nullopt;
    return room;
}

bool QuestResume::Resume() {
    std::optional<WVRNEscapeOut::QuestRoomRecord> room = Resumable();
    if (!room || SceneLoaderWithTween::loading) return false;
    SceneLoaderWithTween::LoadScene(room->scene, SceneLoadTweenType::CenterScale);
    return true;
}

}  // namespace Orvo::WVRNEscape
