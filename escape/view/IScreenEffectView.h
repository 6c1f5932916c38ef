#pragma once

namespace Orvo::EscapeFramework {

// The overlay that blacks the screen out and blocks input.
class IScreenEffectView {
  public:
    virtual ~IScreenEffectView() = default;
    virtual void BlockRaycasts() = 0;
    virtual void UnBlockRaycasts() = 0;
    virtual void BlackOut() = 0;
    virtual void UnBlackOut() = 0;
    virtual void TerminateScreenEffect() = 0;
};

}  // namespace Orvo::EscapeFramework
