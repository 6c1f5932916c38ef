/*
 * Registers the settings class as a data asset under its name.
 */
#include "escape/progress/EscapeGameDefinsDataStore.h"

GH_DATA_ASSET(Orvo::EscapeFramework::EscapeGameDefinsDataStore, "EscapeGameDefinsDataStore");
