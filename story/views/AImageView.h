#pragma once
#include "macro_story/cuts/ICutVO.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

class AImageView : public ADVGameView {
  public:
    // The macro runner shows or hides the picture its cut asks for.
    virtual void SetView(const ICutVO& cut) = 0;
};

}  // namespace Orvo::ADVGame
