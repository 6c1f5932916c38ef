/*
 * Registers the empty host component under its name with the engine's registry.
 */
#include "data/StartCorutinReferrer.h"

#include "engine/object/Registry.h"

GH_COMPONENT(StartCorutinReferrer, "StartCorutinReferrer");
