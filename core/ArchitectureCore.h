#pragma once
#include "core/LayerFamily.h"

namespace Orvo::ArchitectureCore {

struct Area {
    static constexpr bool kHasCashClear = false;
    using ViewController = void;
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

// Marks a use case of this area.
class IUseCase {
  public:
    virtual ~IUseCase() = default;
};

}  // namespace Orvo::ArchitectureCore
