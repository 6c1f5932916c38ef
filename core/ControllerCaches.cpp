// Every area's controller cache is process-wide; each test and each engine start begins empty.
#include "core/ArchitectureCore.h"
#include "core/ArchitectureCoreADVGame.h"
#include "core/ArchitectureCoreUI.h"
#include "core/EscapeFrameworkCore.h"
#include "engine/core/StaticResets.h"

// Assigned directly because CashClear does not exist for the areas whose kHasCashClear is false. A
// reference left set would stop Lookup from searching again, even after its controller was
// destroyed.
GH_STATIC_RESET([] {
    Orvo::ArchitectureCore::ViewExtensions::controller = nullptr;
    Orvo::ArchitectureCore::UI::ViewExtensions::controller = nullptr;
    Orvo::ArchitectureCore::ADVGame::ViewExtensions::controller = nullptr;
    // A cache separate from the ADVGame views' one above, so it needs its own reset.
    Orvo::ArchitectureCore::ADVGame::ADVContorollerExtensions::controller = nullptr;
    Orvo::EscapeFramework::ViewExtensions::controller = nullptr;
});

#include "core/OutGameBase.h"

// The using directive stays inside the lambda, keeping these names out of file scope.
GH_STATIC_RESET([] {
    using namespace WVRNEscapeOut;
    BaseRecepterExtensions::controller.Reset();
    BaseControllerExtensions::transmitter.Reset();
    BaseControllerExtensions::repository.Reset();
    BaseRepositoryExtensions::transmitter.Reset();
    BasePresenterExtensions::transmitter.Reset();
    BaseViewExtensions::presenter.Reset();
    BaseActoreExtensions::repository.Reset();
    BaseEntityExtensions::repository.Reset();
});
