/*
 * Registers a component without behaviour of its own under a fixed name.
 */
#include "data/import/GoogleSpreadSheetExperiment.h"

#include "engine/object/Registry.h"

GH_COMPONENT(GoogleSpreadSheetExperiment, "GoogleSpreadSheetExperiment");
