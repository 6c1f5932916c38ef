#pragma once
#include "engine/object/Component.h"

// A host for the import routines: a temporary, empty scene object carries it so that a data store
// (which is no scene object) can run a routine on the frame loop. SheetImportHost::Start makes one
// for a sheet fetch and destroys it when the fetch ends.
class StartCorutinReferrer : public gh::Component {};
