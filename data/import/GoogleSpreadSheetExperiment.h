#pragma once
#include "engine/object/Component.h"

// Placed in scenes while trying out the sheet import; it has no fields and does nothing.
class GoogleSpreadSheetExperiment : public gh::Component {};
