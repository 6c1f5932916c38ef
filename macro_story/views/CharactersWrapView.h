#pragma once
#include <memory>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "macro_story/views/ACharactersWrapView.h"
#include "macro_story/views/CharacterView.h"

namespace Orvo::ADVGame {

// The macro stage. A character stays from the cut it appears in to the cut it leaves in; cuts
// in between update its costume and face. Characters take the slots in order of appearance, and
// the stage slides so that the speaker stands in the middle.
class CharactersWrapView : public ACharactersWrapView {
  public:
    static constexpr double SLIDE_SECONDS = 0.2;

    std::vector<gh::Ref<CharacterView>> characterViews;

    const std::vector<gh::Ref<CharacterView>>& CharacterViews() const override { return characterViews; }
    void ClearCharacterCache() override { appendedCharacter.clear(); }
    void SetView(const ICutVO& cutVo) override;
    const std::vector<std::shared_ptr<ICaracterVO>>& AppendedCharacter() const { return appendedCharacter; }

    void SetCaracterVO(const std::vector<std::shared_ptr<ICaracterVO>>& characters);
    // Ignored while a slide runs.
    void AppendEffect(float toPosX);
    void SetViewPostion(float toPosX);
    void CompleteAnimation() { isAnimating = false; }

    static void Fields(gh::FieldSet<CharactersWrapView>& f) {
        f("characterViews", &CharactersWrapView::characterViews);
    }

  private:
    void SetAppendedCharacterList(const std::vector<std::shared_ptr<ICaracterVO>>& characters);
    void UpdateCharacterState();
    void RemoveDisAppendCharacter(const std::vector<std::shared_ptr<ICaracterVO>>& characters);

    std::vector<std::shared_ptr<ICaracterVO>> appendedCharacter;
    bool isAnimating = false;
};

}  // namespace Orvo::ADVGame
