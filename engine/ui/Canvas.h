#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Camera.h"

namespace gh {

// The root of a drawn user interface. A canvas with no canvas above it covers the reference
// screen: its rectangle is driven to 1080 x 1920 with its pivot at the screen's centre, so its
// world units are screen reference units (origin lower left, y up). Canvases draw by
// `sortingOrder` (higher on top); nested canvases draw as part of their parent.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    // The camera the canvas renders with (the scene's main camera, typically).
    Ref<Camera> worldCamera;

    static void Fields(FieldSet<Canvas>& f) {
        f("sortingOrder", &Canvas::sortingOrder);
        f("camera", &Canvas::worldCamera);
    }

    bool isRootCanvas() const;
    // Places a root canvas over the reference screen (done before each draw and raycast).
    void DriveRect();

    void Awake() override { DriveRect(); }
};

}  // namespace gh
