#pragma once
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "story/stage/NewCharacterView.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// The character stage: a row of slots side by side. A new speaker takes the first free slot
// and fades in; the stage slides (0.2 s, in-out quadratic) to bring the speaker's slot to the
// centre and to the front. A slide asked for while one runs is dropped.
class NewCharactersWrapView : public ADVGameView {
  public:
    static constexpr const char* FULL_STAGE_MESSAGE = "表示キャラクターが満タンです";
    static constexpr double SLIDE_SECONDS = 0.2;

    std::vector<gh::Ref<NewCharacterView>> characterViews;

    bool IsAnimating() const { return isAnimating; }

    // Throws a ContentError with FULL_STAGE_MESSAGE when a new character finds no free slot.
    void SetView(NewCharacterEntity* character);
    void HideView(Character character);
    void SetCharacterBlack(Character character, NewCharacterEntity* characterEntity);
    void ReSetCharacterBlack(Character character);
    void AppendEffect(float toPosX, NewCharacterView* target);
    void SetViewPostion(float toPosX);
    void CompleteAnimation() { isAnimating = false; }

    // The first slot showing `character`, or null.
    NewCharacterView* SlotOf(Character character) const;

    static void Fields(gh::FieldSet<NewCharactersWrapView>& f) {
        f("characterViews", &NewCharactersWrapView::characterViews);
    }

  private:
    NewCharacterView* FreeSlot() const;
    bool isAnimating = false;
};

}  // namespace Orvo::ADVGame
