/*
 * Builds the picture set for a comment by four separate lookups: body and both positions by
 * character, the face by character and expression. A miss in one does not stop the others, so the
 * set can come out partly filled.
 */
#include "outgame/home/HomeCharacterSpriteVO.h"

namespace WVRNEscapeOut {

HomeCharacterSpriteVO HomeCharacterSpriteVO::For(const Orvo::ADVGame::ADVSpriteDataStore& store,
                                                 const HomeCharacterCommentVO& comment) {
    // Parsed once here, since Character() reads the text again on every call and the loops compare
    // it with many entries.
    const Orvo::ADVGame::Character character = comment.Character();
    HomeCharacterSpriteVO set;
    for (const auto& body : store.bodySpriteList)
        if (body.Character() == character) {
            set.CharacterBodySpriteVO = body;
            break;
        }
    if (const auto* face = store.FindFaceSprite(character, comment.CharacterExpression()))
        set.CharacterFaceSpriteVO = *face;
    for (const auto& postion : store.CharacterBodyPostionList())
        if (postion.Character() == character) {
            set.CharacterBodyPostionVO = postion;
            break;
        }
    for (const auto& postion : store.CharacterFacePostionList())
        if (postion.Character() == character) {
            set.CharacterFacePostionVO = postion;
            break;
        }
    return set;
}

}  // namespace WVRNEscapeOut
