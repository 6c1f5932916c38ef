/*
 * Looks up the story screen anew each frame, so a screen that opens later is covered too, and a
 * frame without one does nothing.
 */
#include "story/runner/StubHideSkipButtonModule.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "story/runner/NewAdvView.h"

GH_COMPONENT(Orvo::ADVGame::StubHideSkipButtonModule, "StubHideSkipButtonModule");

namespace Orvo::ADVGame {

void StubHideSkipButtonModule::Update() {
    if (NewAdvView* screen = gh::FindFirst<NewAdvView>()) screen->HideSkipButton();
}

}  // namespace Orvo::ADVGame
