#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace Orvo::UISystem {

// At the first start, copies the asset packages shipped with the game into the data folder,
// where the package store finds them. Each package is copied once: one the player has removed
// since stays removed. The installed names are kept under INSTALLED_KEY.
class ShippedMediaPackInstaller : public gh::Component {
  public:
    static constexpr const char* INSTALLED_KEY = "ShippedMediaPacks";

    std::vector<std::string> fileNameList;  // paths inside the shipped files
    std::string saveFolder;                 // the data folder's package sub-folder

    static void Fields(gh::FieldSet<ShippedMediaPackInstaller>& f) {
        f("fileNameList", &ShippedMediaPackInstaller::fileNameList);
        f("saveFolder", &ShippedMediaPackInstaller::saveFolder);
    }

    // On wake, before the scene's other starts: the copies are there when anything loads them.
    void Awake() override;
};

}  // namespace Orvo::UISystem
