/*
 * Turns the rows of the out-game controller's quest table into StageQuest values and tells which
 * quest is current. Nothing is cached: each lookup finds its controller afresh, so results follow
 * what the controllers hold at that moment. All feeds Find and GameFinished, and Current passes
 * CurrentID to Find. A missing controller gives an empty list or id 0, and an id without a row
 * gives an empty optional that callers must test.
 */
#include "outgame/quests/StageQuest.h"

#include "data/strings/ContentTranslations.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"
#include "story/hints/HintQuest.h"
#include "story/ui/SceneLoaderWithTween.h"

namespace WVRNEscapeOut {

namespace {
StageQuest From(const Orvo::WVRNEscape::IQuestVO& vo) {
    // The title is copied, but vo is borrowed from the table and is usable only while that row
    // lives.
    return StageQuest{vo.ID(), vo.Chapter(), vo.Episode(), vo.Title(), &vo};
}

// The story's hints learn the quest being played through HintQuest.
[[maybe_unused]] const bool kHintQuestProvided = [] {
    // Both lambdas do their lookup when called, so registering them during static initialization
    // needs no controller yet.
    Orvo::ADVGame::HintQuest::Provide(
        []() -> std::optional<Orvo::ADVGame::HintQuest> {
            std::optional<StageQuest> quest = StageQuest::Current();
            if (!quest) return std::nullopt;
            return Orvo::ADVGame::HintQuest{quest->id, quest->chapter, quest->episode};
        },
        [] { return StageQuest::CurrentID(); });
    return true;
}();
}  // namespace

std::string StageQuest::SceneName() const {
    return std::to_string(chapter) + "_" + std::to_string(episode) + "_Quest";
}

std::string StageQuest::Label() const {
    return Orvo::UISystem::ContentTranslations::Format(kLabelFormat,
                                                       {std::to_string(chapter), std::to_string(episode)});
}

void StageQuest::ShowLabel(gh::Text& label) const {
    Orvo::UISystem::ContentTranslations::ShowFormat(label, kLabelFormat,
                                                    {std::to_string(chapter), std::to_string(episode)});
}

std::vector<StageQuest> StageQuest::All() {
    std::vector<StageQuest> quests;
    auto* controller = gh::FindFirst<Orvo::OuteGame::OutGameController>();
    if (!controller) return quests;
    for (const Orvo::WVRNEscape::IQuestVO* vo : controller->GetQuestVOs())
        if (vo) quests.push_back(From(*vo));
    return quests;
}

std::optional<StageQuest> StageQuest::Find(int id) {
    for (const StageQuest& quest : All())
        if (quest.id == id) return quest;
    return std::nullopt;
}

int StageQuest::CurrentID() {
    auto* controller = gh::FindFirst<EscapeOutController>();
    return controller ? controller->GetSelectedChapterID() : 0;
}

std::optional<StageQuest> StageQuest::Current() { return Find(CurrentID()); }

bool StageQuest::GameFinished(int highestCleared) {
    const std::vector<StageQuest> quests = All();
    // empty() guards back(), and back() is the final quest only while the table ascends by id.
    // With a last id of 12, a highestCleared of 12 gives true and 11 gives false.
    return !quests.empty() && quests.back().id <= highestCleared;
}

void StageQuest::ReturnToEpisodes() {
    gh::Log::Error("対象のクエストデータがありませんID=" + std::to_string(CurrentID()));
    SceneLoaderWithTween::LoadScene("10_Episode", SceneLoadTweenType::CenterScale);
}

}  // namespace WVRNEscapeOut
