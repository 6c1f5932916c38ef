/*
 * Keeps the list of characters on stage from cut to cut and maps it onto the fixed slots. For each
 * cut, SetView first merges the cut's records into the list, refreshes the slots and drops those
 * who leave, then slides the whole stage towards the speaker. Slots follow list positions, so a
 * change in the list moves characters between slots.
 */
#include "macro_story/views/CharactersWrapView.h"

#include <algorithm>

#include "engine/object/Registry.h"
#include "story/stage/StageSlide.h"

GH_COMPONENT(Orvo::ADVGame::CharactersWrapView, "CharactersWrapView");

namespace Orvo::ADVGame {

void CharactersWrapView::SetView(const ICutVO& cutVo) {
    SetCaracterVO(cutVo.Caracters());
    const std::string& speaker = cutVo.WindowVO().WindowCharacterName();
    if (speaker.empty()) return;
    for (const auto& slot : characterViews)
        if (slot && slot->CaracterVO() && slot->CaracterVO()->Name() == speaker) {
            // Moving the stage by the negated slot position centres the speaker: a slot at x = 300
            // sends the stage to -300. A speaker found in no slot leaves the stage where it is.
            AppendEffect(-slot->transform()->localPosition.x);
            return;
        }
}

void CharactersWrapView::SetCaracterVO(const std::vector<std::shared_ptr<ICaracterVO>>& characters) {
    SetAppendedCharacterList(characters);
    UpdateCharacterState();
    // Must come last: a leaving character needs its slot for the fade-out in this cut. If B leaves
    // from A, B, C, then C keeps the third slot now and takes the second on the next cut.
    RemoveDisAppendCharacter(characters);
}

void CharactersWrapView::SetAppendedCharacterList(
    const std::vector<std::shared_ptr<ICaracterVO>>& characters) {
    for (const auto& character : characters) {
        if (character->AppendCharacter()) {
            appendedCharacter.push_back(character);
            continue;
        }
        // A record for a name not on stage has no effect here.
        for (const auto& onStage : appendedCharacter)
            if (onStage->Name() == character->Name())
                onStage->UpDataCharacterStateFromNewCharacterVO(*character);
    }
}

// Slots and characters pair by position; the effects then run over every slot, including those
// left without a character, with the record each last received.
void CharactersWrapView::UpdateCharacterState() {
    for (const auto& slot : characterViews)
        if (slot) slot->gameObject()->SetActive(false);
    // Characters beyond the number of slots stay in the list unseen and move up once someone
    // before them leaves.
    for (size_t i = 0; i < appendedCharacter.size() && i < characterViews.size(); ++i)
        if (characterViews[i]) characterViews[i]->SetCharacterVO(appendedCharacter[i]);
    for (const auto& slot : characterViews)
        if (slot && slot->DisAppendCharacter()) slot->DisAppendEffect();
    for (const auto& slot : characterViews)
        if (slot && slot->AppendCharacter()) slot->AppendEffect();
    for (const auto& slot : characterViews)
        if (slot) slot->SetCharacterDirection();
}

void CharactersWrapView::RemoveDisAppendCharacter(
    const std::vector<std::shared_ptr<ICaracterVO>>& characters) {
    for (const auto& character : characters) {
        if (!character->DisAppendCharacter()) continue;
        std::erase_if(appendedCharacter, [&](const std::shared_ptr<ICaracterVO>& onStage) {
            return onStage->Name() == character->Name();
        });
    }
}

void CharactersWrapView::AppendEffect(float toPosX) {
    if (isAnimating) return;
    // Stays set until CompleteAnimation; a request made meanwhile is dropped, not queued.
    isAnimating = true;
    SlideStage(*this, toPosX);
}

void CharactersWrapView::SetViewPostion(float toPosX) {
    transform()->localPosition = {toPosX, transform()->localPosition.y, 0};
}

}  // namespace Orvo::ADVGame
