#include "story/runner/StubADVStarter.h"

#include "engine/core/Log.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::ADVGame::StubADVStarter, "StubADVStarter");

namespace Orvo::ADVGame {

// The macro story runner is not part of the game yet, so there is no controller to hand to.
void StubADVStarter::Start() {
    gh::Log::Warning(
        "StubADVStarter: no macro story controller (ADVGameController) is present; the sample macro " +
        std::string(sampleMacro ? sampleMacro->name : "") + " is not played");
}

}  // namespace Orvo::ADVGame
