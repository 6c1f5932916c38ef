/*
 * Makes a runner from the template under this object's parent and starts it on the stored
 * scenario, provided both are set.
 */
#include "story/runner/StubADVLoader.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"
#include "escape/audio/EscapeGameAudioPlayer.h"
#include "story/runner/NewAdvView.h"

GH_COMPONENT(Orvo::ADVGame::StubADVLoader, "StubADVLoader");
GH_METHOD(Orvo::ADVGame::StubADVLoader, "CreateStubAdv", &Orvo::ADVGame::StubADVLoader::CreateStubAdv);

namespace Orvo::ADVGame {

void StubADVLoader::CreateStubAdv() {
    if (!advViewTemplate || !advDatastore) {
        gh::Log::Warning("StubADVLoader: the runner template or the scenario is not set");
        return;
    }
    auto* audioPlayer = gh::FindFirst<EscapeFramework::EscapeGameAudioPlayer>();
    NewAdvView* runner = ArchitectureCore::ADVGame::TemplateFolder::InstantiateTo<NewAdvView>(
        advViewTemplate, transform()->parent());
    if (!runner) return;
    // With no callback the runner's Close only marks it closed. A null audio player is accepted as
    // well: the runner then logs a warning in place of each clip it finds.
    runner->Initialize(advDatastore->AdvScenarioData(), audioPlayer, nullptr, nullptr);
}

}  // namespace Orvo::ADVGame
