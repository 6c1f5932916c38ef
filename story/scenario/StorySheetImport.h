#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/ISheetImportable.h"

namespace Orvo::ADVGame {

// Runs the sheet import for a story data store, which is no scene object: a temporary object
// hosts the fetch and is destroyed when the fetch ends, whether or not rows arrived.
class StorySheetImport {
  public:
    using RowsCallback = std::function<void(const std::vector<std::string>&)>;
    static void Start(const std::string& url, RowsCallback onRows);
    // The import's warnings as log lines, each starting with `sheet`.
    static void LogWarnings(const std::string& sheet, const DataUtil::SheetImportSummary& summary);
};

}  // namespace Orvo::ADVGame
