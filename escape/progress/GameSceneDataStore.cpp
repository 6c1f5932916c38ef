/*
 * Registers the stage scene list as a data asset and describes it together with its entries and
 * their titles.
 */
#include "escape/progress/GameSceneDataStore.h"

#include "engine/object/Docs.h"

GH_DATA_ASSET(Orvo::EscapeFramework::GameSceneDataStore, "GameSceneDataStore");
GH_DOCS({"GameSceneDataStore", "The stage scenes of the transition bar, by the titles that events unlock."},
        {"EscapeSceneObject", "A stage scene and the title on its transition button."},
        {"EscapeSceneObject.stageTitle", "The title; ステージ遷移先追加 events name it."});
