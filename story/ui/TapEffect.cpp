/*
 * Schedules the object's own destruction as soon as it starts.
 */
#include "story/ui/TapEffect.h"

#include "engine/object/Registry.h"
#include "engine/object/World.h"

GH_COMPONENT(TapEffect, "TapEffect");

void TapEffect::Start() { gh::Destroy(gameObject(), LIFETIME_SECONDS); }
