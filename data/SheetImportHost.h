#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/ISheetImportable.h"

namespace Orvo::DataUtil {

// Runs the sheet import for a data store, which is no scene object: a temporary object hosts the
// fetch and is destroyed when the fetch ends, whether or not rows arrived.
class SheetImportHost {
  public:
    using RowsCallback = std::function<void(const std::vector<std::string>&)>;
    static void Start(const std::string& url, RowsCallback onRows);
    // The import's warnings as log lines, each starting with `sheet`.
    static void LogWarnings(const std::string& sheet, const std::vector<std::string>& warnings);
    static void LogWarnings(const std::string& sheet, const SheetImportSummary& summary) {
        LogWarnings(sheet, summary.warnings);
    }
};

}  // namespace Orvo::DataUtil
