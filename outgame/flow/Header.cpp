#include "outgame/flow/Header.h"

#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::WVRNEscape::Header, "Header");
