#pragma once
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Orvo::EscapeFramework {

// A place in the room that items can be dropped on. A drop calls every registered callback with
// the dropped item's name.
class ItemDropable : public gh::Component, public gh::IDropHandler {
  public:
    using DropCallBack = std::function<void(const std::string&)>;

    gh::Signal<const std::string&>& DropAction() { return dropAction; }
    void SetDropAction(DropCallBack callback) { dropAction.Connect(std::move(callback)); }

    // The dragged object names its item through IDraggedItem; other drags are ignored.
    void OnDrop(gh::PointerEventData& eventData) override;
    void Drop(const std::string& itemName) { dropAction.Emit(itemName); }

  private:
    gh::Signal<const std::string&> dropAction;
};

}  // namespace Orvo::EscapeFramework
