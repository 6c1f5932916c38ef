#pragma once
#include <functional>

namespace Orvo::EscapeFramework {

class GameEvent;

// The message window: shows an event's lines and reports once when it closes.
class IADVWindowView {
  public:
    virtual ~IADVWindowView() = default;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual void SetText(GameEvent* gameEvent, std::function<void(GameEvent*)> closeCallBack) = 0;
};

}  // namespace Orvo::EscapeFramework
