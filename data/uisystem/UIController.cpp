#include "data/uisystem/UIController.h"

#include "engine/core/Log.h"
#include "engine/media/Font.h"
#include "engine/object/Registry.h"
#include "engine/scene/ContentPath.h"

GH_COMPONENT(Orvo::UISystem::UIController, "UIController");

namespace Orvo::UISystem {

namespace {
// Labels are drawn in one typeface; the selected language's font becomes it, so Chinese texts
// get a font that has their characters. An empty font setting keeps the engine's default.
void UseLanguageFont(const UISystem::StringDataStore& strings) {
    if (strings.SelectedLanguage() == Language::NONE) return;
    const std::string& font = strings.GetFontFromSelectedLanguage();
    if (font.empty()) return;
    std::string file = font.starts_with("/") ? font : gh::ContentPath::Resolve(font).string();
    gh::Font::Use(file);
}
}  // namespace

void UIController::Awake() {
    if (!repository) {
        gh::Log::Warning("UIController on " + gameObject()->name + " has no repository set");
        return;
    }
    repository->Initialize(mediaPackSavedFolderPath);
    stringUseCase = std::make_unique<UISystem::StringUseCase>(repository->Strings());
    spriteUseCase = std::make_unique<UISystem::SpriteUseCase>(repository->MediaPacks());
    if (repository->Strings()) UseLanguageFont(*repository->Strings());
}

void UIController::ReloadMediaPacks() {
    if (!repository) return;
    repository->Initialize(mediaPackSavedFolderPath);
    spriteUseCase = std::make_unique<UISystem::SpriteUseCase>(repository->MediaPacks());
}

void UIController::DebugDumpMediaPackFileName() const {
    if (!repository || !repository->OrvoMediaPackDataStore()) return;
    for (const auto& name : repository->OrvoMediaPackDataStore()->CachedAssetFullNameList())
        gh::Log::Info(name);
}

}  // namespace Orvo::UISystem
