#pragma once
#include <memory>
#include <string>

#include "core/ArchitectureCoreUI.h"
#include "data/packages/SpriteUseCase.h"
#include "data/strings/StringUseCase.h"
#include "data/uisystem/UIRepository.h"

namespace Orvo::UISystem {

// Gives views the string table and the asset packages. Lives on a persistent object: views
// find it through the area's controller lookup, which keeps the first one found.
class UIController : public ArchitectureCore::UI::AController<UIRepository> {
  public:
    std::shared_ptr<UIRepository> repository;
    std::string mediaPackSavedFolderPath;

    static void Fields(gh::FieldSet<UIController>& f) {
        f("repository", &UIController::repository);
        f("mediaPackSavedFolderPath", &UIController::mediaPackSavedFolderPath);
    }

    void Awake() override;
    void OnDestroy() override;

    UIRepository* Repository() const override { return repository.get(); }
    const IStringUseCase* StringUseCase() const { return stringUseCase.get(); }
    ISpriteUseCase* SpriteUseCase() const { return spriteUseCase.get(); }
    void DebugDumpMediaPackFileName() const;
    // Scans the package folders again (after packages were copied into the data folder).
    void ReloadMediaPacks();

  private:
    std::unique_ptr<UISystem::StringUseCase> stringUseCase;
    std::unique_ptr<UISystem::SpriteUseCase> spriteUseCase;
};

}  // namespace Orvo::UISystem
