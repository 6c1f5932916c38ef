#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"

namespace Orvo::UISystem {

// Copies files shipped with the game (asset packages) into the data folder, as routines on the
// frame loop.
class OrvoShippedDataUtil {
  public:
    // Each name (a path inside the shipped files) in order, into the data folder.
    static gh::Task<void> CopyShippedDataFilesToPersistentDataPath(std::vector<std::string> fileNameList,
                                                                   std::function<void()> onEndCallBack);
    // Fetches `url` and writes what it received to saveFolderPath/<last part of url>. A failed
    // request writes nothing, so an earlier copy survives; the file is written whole under a
    // temporary name and renamed into place, so a kill never leaves half a package.
    static gh::Task<void> SaveMediaPackFromUrl(std::string url, std::filesystem::path saveFolderPath);
    // The same save for a file shipped with the game, done at once (the game's first start
    // copies its packages before anything shows them). False when nothing was written.
    static bool SaveShippedFileNow(const std::string& path, const std::filesystem::path& saveFolderPath);

  private:
    static bool Write(const std::string& bytes, const std::filesystem::path& saveFolderPath,
                      const std::string& fileName);
};

}  // namespace Orvo::UISystem
