/*
 * Declares the store as a data asset under its unqualified name.
 */
#include "escape/EscapeGameDefinsDataStore.h"

GH_DATA_ASSET(Orvo::EscapeFramework::EscapeGameDefinsDataStore, "EscapeGameDefinsDataStore");
