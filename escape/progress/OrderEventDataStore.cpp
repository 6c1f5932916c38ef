/*
 * Registers the store of order-puzzle answers as a data asset and attaches the descriptions of its
 * types and fields.
 */
#include "escape/progress/OrderEventDataStore.h"

#include "engine/object/Docs.h"

GH_DATA_ASSET(Orvo::EscapeFramework::OrderEventDataStore, "OrderEventDataStore");
GH_DOCS({"OrderEventDataStore", "The answers of the order puzzles."},
        {"OrderEvent", "One order puzzle's answer."},
        {"OrderEvent.eventName", "The puzzle, as events name it."},
        {"OrderEvent.orders", "The keys in the order that solves it."});
