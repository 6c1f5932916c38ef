/*
 * Makes the string and sprite use cases from the repository's stores when the component awakes,
 * and keeps the string table attached to the translations until it is destroyed. The package store
 * exists only after Initialize, so that call comes before the use cases.
 */
#include "data/uisystem/UIController.h"

#include "data/strings/ContentTranslations.h"
#include "engine/core/Log.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::UISystem::UIController, "UIController");

namespace Orvo::UISystem {

void UIController::Awake() {
    if (!repository) {
        gh::Log::Warning("UIController on " + gameObject()->name + " has no repository set");
        // Both use cases stay null in this case, so their getters return null.
        return;
    }
    repository->Initialize(mediaPackSavedFolderPath);
    stringUseCase = std::make_unique<UISystem::StringUseCase>(repository->Strings());
    spriteUseCase = std::make_unique<UISystem::SpriteUseCase>(repository->MediaPacks());
    // The string table gives the labels' translations and each language's font.
    if (repository->Strings()) ContentTranslations::Attach(repository->Strings());
}

void UIController::OnDestroy() {
    if (repository && repository->Strings()) ContentTranslations::Detach(repository->Strings());
}

void UIController::ReloadMediaPacks() {
    if (!repository) return;
    repository->Initialize(mediaPackSavedFolderPath);
    // Initialize has just destroyed the store that the old use case was made from, so a new one
    // replaces it; pointers taken earlier from SpriteUseCase() are dead after this.
    spriteUseCase = std::make_unique<UISystem::SpriteUseCase>(repository->MediaPacks());
}

void UIController::DebugDumpMediaPackFileName() const {
    if (!repository || !repository->OrvoMediaPackDataStore()) return;
    for (const auto& name : repository->OrvoMediaPackDataStore()->CachedAssetFullNameList())
        gh::Log::Info(name);
}

}  // namespace Orvo::UISystem
