#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/import/ISheetImportable.h"
#include "engine/object/GameObject.h"

namespace Orvo::DataUtil {

// Runs the sheet import for a data store, which is no scene object: a temporary object hosts the
// fetch and is destroyed when the fetch ends, whether or not rows arrived.
class SheetImportHost {
  public:
    using RowsCallback = std::function<void(const std::vector<std::string>&)>;
    static void Start(const std::string& url, RowsCallback onRows);
    // The sheet's CSV text, or the reason it could not be fetched. Returns the host, so that a
    // caller that stops waiting can destroy it (which ends the fetch).
    using TextCallback = std::function<void(std::string)>;
    static gh::Ref<gh::GameObject> StartCsv(const std::string& url, TextCallback onCsv,
                                            TextCallback onFailure);
    // The import's warnings as log lines, each starting with `sheet`.
    static void LogWarnings(const std::string& sheet, const std::vector<std::string>& warnings);
    static void LogWarnings(const std::string& sheet, const SheetImportSummary& summary) {
        LogWarnings(sheet, summary.warnings);
    }
};

}  // namespace Orvo::DataUtil
