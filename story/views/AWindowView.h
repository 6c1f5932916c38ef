/*
 * Contract of a message window: it takes a line, can be shown or hidden, and lets callers ask
 * about and finish typing.
 */
#pragma once
#include "escape/scenario/IWindowVO.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

class AWindowView : public ADVGameView {
  public:
    virtual void SetWindowVO(const IWindowVO& vo) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual bool IsTyping() const = 0;
    virtual void ShowAllText() = 0;
};

}  // namespace Orvo::ADVGame
