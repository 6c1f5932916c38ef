#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace gh::test {

// A picture the player can drag; let go over `target` it runs onDropped, elsewhere it slides
// back home. Part of the test player's demo fixture.
class DemoDrag : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    Ref<GameObject> target;
    UiEvent<> onDropped;

    static void Fields(FieldSet<DemoDrag>& f) {
        f("target", &DemoDrag::target);
        f("onDropped", &DemoDrag::onDropped);
    }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    Vec3 home_;
};

}  // namespace gh::test
