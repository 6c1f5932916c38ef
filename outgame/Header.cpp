/*
 * Registers Header with the engine under its own name and adds nothing more.
 */
#include "outgame/Header.h"

#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::WVRNEscape::Header, "Header");
