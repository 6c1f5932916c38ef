#include "outgame/controller/EscapeOutRepository.h"

#include "outgame/quests/StageQuest.h"

namespace WVRNEscapeOut {

void EscapeOutRepository::Awake() { store.Initialize(); }

// A current quest missing from the table has no chapter to match, so no comment applies. Once the
// last quest is cleared the comments are those of the episode after it: the finished game's.
std::vector<HomeCharacterCommentVO> EscapeOutRepository::GetHomeCharacterComments() const {
    if (!homeCharacterDataStore) return {};
    if (StageQuest::GameFinished(HighestChapter())) {
        const StageQuest last = StageQuest::All().back();
        return homeCharacterDataStore->CommentsFor(last.chapter, last.episode + 1);
    }
    std::optional<StageQuest> quest = StageQuest::Find(CurrentChapterID());
    if (!quest) return {};
    return homeCharacterDataStore->CommentsFor(quest->chapter, quest->episode);
}

HomeCharacterSpriteVO EscapeOutRepository::GetCharacterAdvSpriteVO(
    const HomeCharacterCommentVO& homeCharacterCommentVO) const {
    if (!aDVSpriteDataStore) return {};
    return HomeCharacterSpriteVO::For(*aDVSpriteDataStore, homeCharacterCommentVO);
}

}  // namespace WVRNEscapeOut
