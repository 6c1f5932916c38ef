/*
 * Registers the marker component under the name "UISystemInitializer".
 */
#include "data/uisystem/UISystemInitializer.h"

#include "engine/object/Registry.h"

GH_COMPONENT(UISystemInitializer, "UISystemInitializer");
