#include "outgame/controller/EscapeOutRepository.h"

#include "outgame/quests/StageQuest.h"

namespace WVRNEscapeOut {

void EscapeOutRepository::Awake() { store.Initialize(); }

// A current quest missing from the table has no chapter to match, so no comment applies.
std::vector<HomeCharacterCommentVO> EscapeOutRepository::GetHomeCharacterComments() const {
    std::optional<StageQuest> quest = StageQuest::Find(CurrentChapterID());
    if (!quest || !homeCharacterDataStore) return {};
    return homeCharacterDataStore->CommentsFor(quest->chapter, quest->episode);
}

HomeCharacterSpriteVO EscapeOutRepository::GetCharacterAdvSpriteVO(
    const HomeCharacterCommentVO& homeCharacterCommentVO) const {
    if (!aDVSpriteDataStore) return {};
    return HomeCharacterSpriteVO::For(*aDVSpriteDataStore, homeCharacterCommentVO);
}

}  // namespace WVRNEscapeOut
