/*
 * Registers GameSceneDataStore as a data asset under its class name.
 */
#include "escape/progress/GameSceneDataStore.h"

GH_DATA_ASSET(Orvo::EscapeFramework::GameSceneDataStore, "GameSceneDataStore");
