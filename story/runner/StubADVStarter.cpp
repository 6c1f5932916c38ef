/*
 * Checks for a macro, then for a controller, and only then hands the macro's text over. A failed
 * check is logged and ends Start, as a warning for the macro and as an error for the controller.
 */
#include "story/runner/StubADVStarter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/object/Docs.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "story/cuts/IADVGameController.h"

GH_COMPONENT(Orvo::ADVGame::StubADVStarter, "StubADVStarter");
GH_DOCS({"StubADVStarter", "Plays its macro through the scene's ADVGameController when its object starts."},
        {"StubADVStarter.sampleMacro", "The macro (macros/NAME)."});

namespace Orvo::ADVGame {

void StubADVStarter::Start() {
    if (!sampleMacro) {
        gh::Log::Warning("StubADVStarter: no sampleMacro is set");
        return;
    }
    auto* controller = gh::FindFirst<IADVGameController>();
    if (!controller) {
        gh::Log::Error("StubADVStarter: there is no ADVGameController in the scene");
        return;
    }
    // An exception from StartADV is logged behind the macro's path and goes no further than Start.
    try {
        controller->StartADV(sampleMacro->text, [] {});
    } catch (const std::exception& e) {
        gh::Log::Error(sampleMacro->path + ": " + e.what());
    }
}

}  // namespace Orvo::ADVGame
