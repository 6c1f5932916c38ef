#pragma once
#include "core/LayerFamily.h"

namespace Orvo::ArchitectureCore::ADVGame {

class ADVGameController;

struct Area {
    static constexpr bool kHasCashClear = true;
    using ViewController = ADVGameController;
};
using Family = Layers::LayerFamily<Area>;

using IController = Family::IController;
template <class T>
using AController = Family::AController<T>;
using IRepository = Family::IRepository;
using ARepository = Family::ARepository;
using ADataStore = Family::ADataStore;
using IVO = Family::IVO;
using AVO = Family::AVO;
using IView = Family::IView;
using AView = Family::AView;
using ITransmitter = Family::ITransmitter;
using BaseTransmitter = Family::BaseTransmitter;
using BaseFactory = Family::BaseFactory;
using TemplateFolder = Family::TemplateFolder;
using ViewExtensions = Family::ViewExtensions;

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
