/*
 * Declares this store as a data asset under its unqualified name.
 */
#include "escape/GameSceneDataStore.h"

GH_DATA_ASSET(Orvo::EscapeFramework::GameSceneDataStore, "GameSceneDataStore");
