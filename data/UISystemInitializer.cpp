/*
 * Registers the marker component with the engine under its class name.
 */
#include "data/UISystemInitializer.h"

#include "engine/object/Registry.h"

GH_COMPONENT(UISystemInitializer, "UISystemInitializer");
