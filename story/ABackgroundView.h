/*
 * Base for background views, which take their picture as an IADVImageVO.
 */
#pragma once
#include "story/ADVGameView.h"
#include "story/IADVImageVO.h"

namespace Orvo::ADVGame {

class ABackgroundView : public ADVGameView {
  public:
    virtual void SetBackgroundVO(const IADVImageVO* vo) = 0;
};

}  // namespace Orvo::ADVGame
