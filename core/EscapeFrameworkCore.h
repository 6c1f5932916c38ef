#pragma once
#include "core/LayerFamily.h"

namespace Orvo::EscapeFramework {

class EscapeGameController;

struct Area {
    static constexpr bool kHasCashClear = true;
    // AView::controller() finds the escape-game controller.
    using ViewController = EscapeGameController;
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

}  // namespace Orvo::EscapeFramework
