/*
 * Adds to the event-running entry points the reset of the story controller reference and the
 * callback told of given items.
 */
#pragma once
#include "escape/events/IExcutabel.h"
#include "escape/items/GetItemAction.h"

namespace Orvo::EscapeFramework {

class IExcuteEventUseCase : public IExcutabel {
  public:
    virtual void ResetADVReference() = 0;
    virtual const Orvo::EscapeFramework::GetItemAction& GetItemAction() const = 0;
    virtual void SetGetItemAction(Orvo::EscapeFramework::GetItemAction action) = 0;
};

}  // namespace Orvo::EscapeFramework
