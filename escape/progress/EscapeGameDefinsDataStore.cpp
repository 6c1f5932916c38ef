/*
 * Registers the shared settings as a data asset and attaches the descriptions of its sounds and
 * its cell count; the values and their range are declared in the class.
 */
#include "escape/progress/EscapeGameDefinsDataStore.h"

#include "engine/object/Docs.h"

GH_DATA_ASSET(Orvo::EscapeFramework::EscapeGameDefinsDataStore, "EscapeGameDefinsDataStore");
GH_DOCS({"EscapeGameDefinsDataStore", "The rooms' common settings."},
        {"EscapeGameDefinsDataStore.決定音", "The sound of a decision."},
        {"EscapeGameDefinsDataStore.発見音", "The sound of finding an item."},
        {"EscapeGameDefinsDataStore.キャンセル音", "The sound of a cancel."},
        {"EscapeGameDefinsDataStore.初期の空アイテム表示数", "Empty cells the item window shows at first."});
