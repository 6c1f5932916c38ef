#pragma once
#include <memory>
#include <string>

#include "core/ArchitectureCoreUI.h"
#include "data/packages/OrvoMediaPackDataStore.h"
#include "data/strings/StringDataStore.h"

namespace Orvo::UISystem {

// The user-interface system's data: the string table (set in the asset) and the package store
// (made by Initialize).
class UIRepository : public ArchitectureCore::UI::ARepository {
  public:
    std::shared_ptr<UISystem::StringDataStore> stringDataStore;

    static void Fields(gh::FieldSet<UIRepository>& f) {
        f("stringDataStore", &UIRepository::stringDataStore);
    }

    const IStringDataStore* StringDataStore() const { return stringDataStore.get(); }
    IOrvoMediaPackDataStore* OrvoMediaPackDataStore() const { return orvoMediaPackDataStore.get(); }
    void Initialize(const std::string& mediaPackSavedFolderPath);

    // The concrete stores, for the use cases the controller makes.
    const UISystem::StringDataStore* Strings() const { return stringDataStore.get(); }
    UISystem::OrvoMediaPackDataStore* MediaPacks() const { return orvoMediaPackDataStore.get(); }

  private:
    std::unique_ptr<UISystem::OrvoMediaPackDataStore> orvoMediaPackDataStore;
};

}  // namespace Orvo::UISystem
