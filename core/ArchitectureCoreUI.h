#pragma once
#include "core/LayerFamily.h"

namespace Orvo::ArchitectureCore::UI {

struct Area {
    static constexpr bool kHasCashClear = false;
    using ViewController = void;
};
using Family = Layers::LayerFamily<Area>;

ORVO_LAYER_FAMILY_TYPES(Family);

// Base of this area's use cases; it has no members.
class AUIUseCase {
  public:
    virtual ~AUIUseCase() = default;
};

}  // namespace Orvo::ArchitectureCore::UI
