/*
 * Picks one of the repository's comments at random and emits it, then emits the pictures looked up
 * for that same comment.
 */
#include "outgame/home/HomeCharacterCommentGetActor.h"

#include <algorithm>

#include "engine/core/Uuid.h"
#include "outgame/controller/EscapeOutInterfaces.h"

namespace WVRNEscapeOut {

void HomeCharacterCommentGetActor::UpdateCharcterComment() {
    IEscapeOutRepository* repository = Repository();
    if (!repository) return;
    std::vector<HomeCharacterCommentVO> comments = repository->GetHomeCharacterComments();
    if (comments.empty()) return;
    // Each comment gets a fresh random key and the lowest key wins: a uniform choice.
    std::vector<std::pair<std::string, size_t>> keyed;
    keyed.reserve(comments.size());
    for (size_t i = 0; i < comments.size(); ++i) keyed.emplace_back(gh::Uuid::NewText(), i);
    // Pairs compare by key first, so the second half of the smallest pair is an index into
    // comments. The empty check above guarantees that there is an element to dereference.
    const HomeCharacterCommentVO chosen = comments[std::min_element(keyed.begin(), keyed.end())->second];
    homeCharacterComment.OnNext(chosen);
    homeCharacterSprite.OnNext(repository->GetCharacterAdvSpriteVO(chosen));
}

}  // namespace WVRNEscapeOut
