#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace Orvo::WVRNEscape {

// On a tall screen (height at least twice the width) moves its object once, when it starts:
// 80 units down, or 80 up for an object that lies under the item window.
class TallScreenAdjuster : public gh::Component {
  public:
    static constexpr float kShift = 80;

    bool isUnderItemWindow = false;

    static bool IsTallScreen();

    void Start() override;

    static void Fields(gh::FieldSet<TallScreenAdjuster>& f) {
        f("isUnderItemWindow", &TallScreenAdjuster::isUnderItemWindow);
    }
};

}  // namespace Orvo::WVRNEscape
