#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "data/import/ISheetImportable.h"
#include "escape/items/IItemDataStore.h"
#include "escape/items/ItemDataVO.h"

namespace Orvo::EscapeFramework {

// The item catalogue: pictures, descriptions and composition recipes. Filled by the sheet import
// at authoring time; only read while the game runs.
class ItemDataStore : public ADataStore, public IItemDataStore, public DataUtil::ISheetImportable {
  public:
    std::vector<const IItemDataVO*> Items() const override;
    const IItemDataVO* GetItemFromItemName(const std::string& name) const override;

    // Authoring-time import from the sheet at loadingServerUrl, run on the frame loop; `loaded`
    // follows a successful import (the caller saves the asset). The store must outlive the import.
    void LoadDataFromServer(std::function<void()> loaded = {});
    // The import's reading step over the sheet's JSON row texts: pictures carry over by id and the
    // recipes are built. No rows at all, or a recipe naming an id that no row has, rejects the
    // whole import with a ContentError, leaving the catalogue as it was; so do a repeated id and a
    // number out of its field's range. What the import takes but may not be meant (a header cell
    // naming no field, an item that is its own ingredient) is logged as a warning, or added to
    // `warnings`.
    void ImportRows(const std::vector<std::string>& jsonRows);
    void ImportRows(const std::vector<std::string>& jsonRows, std::vector<std::string>& warnings);

    // The import for the authoring tool: ImportRows, counting the pictures that stayed with their
    // id or left with a deleted row, and the recipes built.
    std::string SheetUrl() const override { return loadingServerUrl; }
    DataUtil::SheetImportSummary ImportFromJsonRows(const std::vector<std::string>& jsonRows) override;

    std::string loadingServerUrl;
    std::vector<ItemDataVO> items;

    static void Fields(gh::FieldSet<ItemDataStore>& f) {
        f("loadingServerUrl", &ItemDataStore::loadingServerUrl);
        f("items", &ItemDataStore::items);
    }
};

}  // namespace Orvo::EscapeFramework
