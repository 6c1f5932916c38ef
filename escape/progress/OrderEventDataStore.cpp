/*
 * Registers OrderEventDataStore as a data asset under its class name.
 */
#include "escape/progress/OrderEventDataStore.h"

GH_DATA_ASSET(Orvo::EscapeFramework::OrderEventDataStore, "OrderEventDataStore");
