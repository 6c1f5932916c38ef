/*
 * Checks for the macro first and the scene's controller second, so each missing piece gets its own
 * log line and the start ends there.
 */
#include "story/runner/StubADVStarter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "macro_story/runner/ADVGameController.h"

GH_COMPONENT(Orvo::ADVGame::StubADVStarter, "StubADVStarter");

namespace Orvo::ADVGame {

void StubADVStarter::Start() {
    if (!sampleMacro) {
        gh::Log::Warning("StubADVStarter: no sampleMacro is set");
        return;
    }
    auto* controller = gh::FindFirst<ADVGameController>();
    if (!controller) {
        gh::Log::Error("StubADVStarter: there is no ADVGameController in the scene");
        return;
    }
    // An exception thrown by StartADV ends here as a log line led by the asset's path, which tells
    // which macro failed.
    try {
        controller->StartADV(sampleMacro->text, [] {});
    } catch (const std::exception& e) {
        gh::Log::Error(sampleMacro->path + ": " + e.what());
    }
}

}  // namespace Orvo::ADVGame
