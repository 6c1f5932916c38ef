#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace Orvo::UISystem {

// At every start, makes sure the asset packages shipped with the game are in the data folder,
// where the package store finds them: a package is copied at the first start, and again whenever
// its copy is missing or damaged (not the size, first or last bytes of the shipped one; a zip
// archive keeps its directory, with each entry's checksum, at its end). The names installed are
// kept under INSTALLED_KEY. Temporary files of copies cut short are removed from the folder.
class ShippedMediaPackInstaller : public gh::Component {
  public:
    static constexpr const char* INSTALLED_KEY = "ShippedMediaPacks";
    // How much of each end of a package is compared with the shipped one.
    static constexpr size_t kComparedBytes = 64 * 1024;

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
