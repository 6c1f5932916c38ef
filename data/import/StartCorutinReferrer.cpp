#include "data/import/StartCorutinReferrer.h"

#include "engine/object/Registry.h"

GH_COMPONENT(StartCorutinReferrer, "StartCorutinReferrer");
