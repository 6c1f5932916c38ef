#pragma once
#include "core/LayerFamily.h"

namespace Orvo::ArchitectureCore::ADVGame {

class ADVGameController;

struct Area {
    static constexpr bool kHasCashClear = true;
    using ViewController = ADVGameController;
};
using Family = Layers::LayerFamily<Area>;

ORVO_LAYER_FAMILY_TYPES(Family);

// Marks objects that are not views but still look up the story controller.
class IReceivableADVContoroller {
  public:
    virtual ~IReceivableADVContoroller() = default;
};

// The same cached lookup as ViewExtensions, with a cache of its own.
class ADVContorollerExtensions {
  public:
    template <class T>
    static T* GetController(const IReceivableADVContoroller* /*receiver*/) {
        return ViewExtensions::Lookup<T>(controller);
    }
    static inline gh::Ref<gh::Component> controller;
};

}  // namespace Orvo::ArchitectureCore::ADVGame
