// Registers the out-game layer objects for scene files and installs the searches that the
// out-game lookups use to find them.
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/EscapeOutPresenter.h"
#include "outgame/controller/EscapeOutRepository.h"
#include "outgame/controller/EscapeOutTransmitter.h"

namespace WVRNEscapeOut {

namespace {
// Makes lookups of Interface search for Concrete. It returns a bool only so that it can run inside
// a static initializer.
template <class Interface, class Concrete>
bool InstallFinder() {
    OutGameFinder<Interface>::find = [] {
        Concrete* c = gh::FindFirst<Concrete>();
        // One pointer fills both members; if no Concrete is found, both are null.
        return typename OutGameFinder<Interface>::Found{c, c};
    };
    // The constant true keeps the && chain below going to its last install.
    return true;
}

// Runs during static initialization, so the searches are in place before main-time code in this
// unit uses them.
const bool installed = InstallFinder<IEscapeOutController, EscapeOutController>() &&
                       InstallFinder<IEscapeOutTransmitter, EscapeOutTransmitter>() &&
                       InstallFinder<IEscapeOutRepository, EscapeOutRepository>() &&
                       InstallFinder<IEscapeOutPresenter, EscapeOutPresenter>();
}  // namespace

}  // namespace WVRNEscapeOut

// Scene files refer to the component by this string, so renaming it breaks scenes that still carry
// the old one.
GH_COMPONENT(WVRNEscapeOut::EscapeOutController, "EscapeOutController");
GH_COMPONENT(WVRNEscapeOut::EscapeOutTransmitter, "EscapeOutTransmitter");
GH_COMPONENT(WVRNEscapeOut::EscapeOutRepository, "EscapeOutRepository");
GH_COMPONENT(WVRNEscapeOut::EscapeOutPresenter, "EscapeOutPresenter");
