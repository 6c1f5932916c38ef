#pragma once
#include <memory>
#include <vector>

#include "macro_story/cuts/ICommandWrapVO.h"
#include "story/stage/IADVImageVO.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

class ABackgroundView : public ADVGameView {
  public:
    virtual void SetBackgroundVO(const IADVImageVO* vo) = 0;
    // The macro runner hands every cut's commands here for background effects.
    virtual void SetEffect(const std::vector<std::shared_ptr<ICommandWrapVO>>& commands) = 0;
};

}  // namespace Orvo::ADVGame
