/*
 * Seats characters in the slots of characterViews and slides the whole row to centre one of them.
 * SetView reuses the slot already showing the character or claims a free one, fills it and asks
 * for the slide. AppendEffect raises isAnimating, and the end of the slide lowers it through
 * CompleteAnimation.
 */
#include "story/stage/NewCharactersWrapView.h"

#include "engine/core/ContentError.h"
#include "engine/object/Registry.h"
#include "story/stage/StageSlide.h"

GH_COMPONENT(Orvo::ADVGame::NewCharactersWrapView, "NewCharactersWrapView");

namespace Orvo::ADVGame {

NewCharacterView* NewCharactersWrapView::SlotOf(Character character) const {
    for (auto& slot : characterViews)
        if (slot && slot->Character() && slot->Character()->Character() == character) return slot.get();
    return nullptr;
}

NewCharacterView* NewCharactersWrapView::FreeSlot() const {
    for (auto& slot : characterViews)
        if (slot && !slot->Character()) return slot.get();
    return nullptr;
}

void NewCharactersWrapView::SetView(NewCharacterEntity* character) {
    if (!character) throw gh::ContentError("表示するキャラクターが登録されていません");
    NewCharacterView* slot = SlotOf(character->Character());
    // A NONE character still takes a slot, but it neither fades in nor moves the stage.
    const bool visible = character->Character() != Character::NONE;
    if (!slot) {
        slot = FreeSlot();
        if (!slot) throw gh::ContentError(FULL_STAGE_MESSAGE);
        if (visible) slot->AppendEffect();
    }
    slot->SetCharacter(character);
    // The row moves opposite to the slot's offset: a slot at x 300 sends the stage to -300, and
    // the two cancel out.
    if (visible) AppendEffect(-slot->transform()->localPosition.x, slot);
}

void NewCharactersWrapView::HideView(Character character) {
    if (NewCharacterView* slot = SlotOf(character)) slot->DisAppendEffect();
}

void NewCharactersWrapView::SetCharacterBlack(Character character, NewCharacterEntity* characterEntity) {
    NewCharacterView* slot = SlotOf(character);
    if (!slot) {
        SetView(characterEntity);
        // SetView returns no slot, so it is looked up again; it stays null if the entity is for
        // another character.
        slot = SlotOf(character);
    }
    if (slot) slot->SetCharacterBlack();
}

void NewCharactersWrapView::ReSetCharacterBlack(Character character) {
    if (NewCharacterView* slot = SlotOf(character)) slot->ReSetCharacterBlack();
}

void NewCharactersWrapView::AppendEffect(float toPosX, NewCharacterView* target) {
    // A dropped request also leaves the sibling order as it was, though SetView has already filled
    // the slot.
    if (isAnimating) return;
    isAnimating = true;
    SlideStage(*this, toPosX);
    if (target) target->transform()->SetAsLastSibling();
}

void NewCharactersWrapView::SetViewPostion(float toPosX) {
    transform()->localPosition = {toPosX, transform()->localPosition.y, 0};
}

}  // namespace Orvo::ADVGame
