#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"

namespace Orvo::DataUtil {

// What one import did to a data store. "Pictures" stand for every reference set by hand on a
// row (a picture, a sound) that the import carries over to the new row with the same id: each
// such reference of the old rows is either kept or lost with its row, so kept + lost is the
// number there were before. "Recipes" are the links between rows the import builds (the item
// catalogue's compositions); stores without any report 0.
struct SheetImportSummary {
    size_t rowsRead = 0;
    size_t picturesKept = 0;
    size_t picturesLost = 0;
    size_t recipesBuilt = 0;
    // What the import took but the table may not mean, one line each naming its CSV line and
    // column (a header cell naming no field, an item that is its own ingredient).
    std::vector<std::string> warnings;
};

// A data store that fills itself from one sheet. The authoring tool drives the import through
// this interface, so any store that implements it can be re-imported from its sheet or a CSV.
class ISheetImportable {
  public:
    virtual ~ISheetImportable() = default;

    // The sheet's editing address, as set in the store's file (empty when none is set).
    virtual std::string SheetUrl() const = 0;
    // Replaces the store's rows by the sheet's JSON row texts (sheet rules). A rejected row (one
    // that cannot be read, a number out of its field's range, a repeated id) throws a ContentError
    // naming its line and leaves the store as it was.
    virtual SheetImportSummary ImportFromJsonRows(const std::vector<std::string>& jsonRows) = 0;

  protected:
    // A failed fetch reaches a store as a sheet without rows; taking it would wipe the store.
    static void RequireRows(const std::vector<std::string>& jsonRows, const std::string& what) {
        if (jsonRows.empty()) throw gh::ContentError("The sheet gave no rows; " + what + " was kept");
    }
};

}  // namespace Orvo::DataUtil
