/*
 * Declares a character stage that takes a whole cut and exposes its slots for polling.
 */
#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "macro_story/cuts/ICutVO.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

class CharacterView;

// The macro runner's character stage.
class ACharactersWrapView : public ADVGameView {
  public:
    // Slots may be null; AdvView skips those while waiting for animations.
    virtual const std::vector<gh::Ref<CharacterView>>& CharacterViews() const = 0;
    virtual void ClearCharacterCache() = 0;
    virtual void SetView(const ICutVO& cutVo) = 0;
};

}  // namespace Orvo::ADVGame
