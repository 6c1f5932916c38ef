#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "escape/events/CountEventIGnitionPoint.h"
#include "escape/events/EventFlagIGnitionPoint.h"
#include "escape/items/ItemIGnitionPoint.h"
#include "escape/items/ItemSelectIGnitionPoint.h"

namespace gh {
class Button;
class Image;
}  // namespace gh

namespace Orvo::EscapeFramework {

// Base of the room's events: the firing conditions and the delay. The object always carries a
// button and an image; missing ones are added when the event wakes.
class AEvent : public gh::Component {
  public:
    gh::Button* Button() const;
    gh::Image* Image() const;

    bool UseItemRestrictedSetting = false;
    std::vector<ItemIGnitionPoint> ItemIGnitions{ItemIGnitionPoint{}};
    bool UseEventFlagRestrictedSetting = false;
    std::vector<EventFlagIGnitionPoint> EventFlagIGnitions{EventFlagIGnitionPoint{}};
    bool UseSelectedItemRestrictedSetting = false;
    std::vector<ItemSelectIGnitionPoint> SelectItemIGnitions{ItemSelectIGnitionPoint{}};
    bool UseCountEventRestrictedSetting = false;
    std::vector<CountEventIGnitionPoint> CountEventIGnitions{CountEventIGnitionPoint{}};
    // Kept for the editor; DelayTime alone decides whether an event waits.
    bool UseDelay = false;
    float DelayTime = 0;

    void Awake() override;

    static void Fields(gh::FieldSet<AEvent>& f);

  protected:
    // Only its two kinds of event are made.
    AEvent() = default;
};

inline void AEvent::Fields(gh::FieldSet<AEvent>& f) {
    f("UseItemRestrictedSetting", &AEvent::UseItemRestrictedSetting);
    f("ItemIGnitions", &AEvent::ItemIGnitions);
    f("UseEventFlagRestrictedSetting", &AEvent::UseEventFlagRestrictedSetting);
    f("EventFlagIGnitions", &AEvent::EventFlagIGnitions);
    f("UseSelectedItemRestrictedSetting", &AEvent::UseSelectedItemRestrictedSetting);
    f("SelectItemIGnitions", &AEvent::SelectItemIGnitions);
    f("UseCountEventRestrictedSetting", &AEvent::UseCountEventRestrictedSetting);
    f("CountEventIGnitions", &AEvent::CountEventIGnitions);
    f("UseDelay", &AEvent::UseDelay);
    f("DelayTime", &AEvent::DelayTime);
}

}  // namespace Orvo::EscapeFramework
