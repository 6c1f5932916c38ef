#pragma once

namespace Orvo::EscapeFramework {

// The stage's hint display as the escape-game controller drives it.
class IHintView {
  public:
    virtual ~IHintView() = default;
    virtual void ShowHintDisplay() = 0;
    virtual void SetHintDialog() = 0;
    virtual void HideHintDisplay() = 0;
};

}  // namespace Orvo::EscapeFramework
