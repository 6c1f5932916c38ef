#pragma once
#include "core/LayerFamily.h"

namespace Orvo::ArchitectureCore {

struct Area {
    static constexpr bool kHasCashClear = false;
    using ViewController = void;
};
using Family = Layers::LayerFamily<Area>;

ORVO_LAYER_FAMILY_TYPES(Family);

// Marks a use case of this area.
class IUseCase {
  public:
    virtual ~IUseCase() = default;
};

}  // namespace Orvo::ArchitectureCore
