/*
 * Keeps the item catalogue: finds entries by name and rebuilds the whole list from sheet rows. An
 * import reads every row into a separate list, checks the ids, carries pictures over from the
 * current list and links recipes by id. That list replaces the catalogue only as the last step, so
 * a ContentError on the way leaves both the catalogue and the caller's warnings untouched. The
 * pointers the lookups give out point into the current list, so they must not be kept across an
 * import.
 */
#include "escape/items/ItemDataStore.h"

#include <unordered_map>
#include <unordered_set>

#include "data/import/JsonRows.h"
#include "data/import/SheetImportHost.h"
#include "engine/core/ContentError.h"
#include "engine/object/Docs.h"
#include "engine/object/JsonRecord.h"

GH_DATA_ASSET(Orvo::EscapeFramework::ItemDataStore, "ItemDataStore");
GH_DOCS(
    {"ItemDataStore", "The item catalogue: every item a room can give, with its picture and its recipe."},
    {"ItemDataStore.loadingServerUrl", "The sheet the import reads (empty: a local CSV is given)."},
    {"ItemDataVO", "One item of the catalogue; the field names are the sheet's columns."},
    {"ItemDataVO.id", "The item's number, said once; recipes name items by it."},
    {"ItemDataVO.itemName", "The name events, restrictions and macros use, said once."},
    {"ItemDataVO.fileName", "The picture's file name on the sheet."},
    {"ItemDataVO.sprite",
     "The picture, set by hand in the asset: an import keeps each id's picture and gives a new item none."},
    {"ItemDataVO.合成1", "The id of the first item it is made from by composition (0: not made so)."},
    {"ItemDataVO.合成2", "The id of the second item it is made from."},
    {"ItemDataVO.itemDescription", "The text of the item's detail view."},
    {"ItemDataVO.itemCompostionInfos", "The recipe the import builds from 合成1 and 合成2."},
    {"ItemCompostionInfo", "Two items that make this one."});

namespace Orvo::EscapeFramework {

namespace {

using DataUtil::JsonRows;

ItemDataVO ReadRow(const std::string& text, size_t index) {
    gh::Json row = JsonRows::Parse(text, index);
    // The second ingredient is read only for items made by composition.
    gh::Json second;
    // Held aside in an object of its own because 合成1 must be read first. A row without the column
    // leaves `second` null, which skips the later read.
    if (row.is_object() && row.contains("合成2")) {
        second = gh::Json::object({{"合成2", row["合成2"]}});
        row.erase("合成2");
    }
    // Pictures are set by hand and recipes built by the import: sheet columns of these names are
    // read into nothing.
    if (row.is_object()) {
        row.erase("sprite");
        row.erase("itemCompostionInfos");
    }
    ItemDataVO item;
    JsonRows::ReadRow(row, item, index);
    // This pass fills the same item, so it relies on fields absent from the row staying as the
    // first pass set them. With 合成1 = 3 and 合成2 = 5 both ids are read; with 合成1 = 0 the 5 is
    // dropped.
    if (item.compostionIdA() != 0 && !second.is_null()) JsonRows::ReadRow(second, item, index);
    return item;
}

}  // namespace

std::vector<const IItemDataVO*> ItemDataStore::Items() const {
    std::vector<const IItemDataVO*> out;
    out.reserve(items.size());
    for (auto& item : items) out.push_back(&item);
    return out;
}

const IItemDataVO* ItemDataStore::GetItemFromItemName(const std::string& name) const {
    // The import requires unique ids but not unique names; of two items with one name, the earlier
    // in catalogue order is found.
    for (auto& item : items)
        if (item.ItemName() == name) return &item;
    return nullptr;
}

void ItemDataStore::LoadDataFromServer(std::function<void()> loaded) {
    DataUtil::SheetImportHost::Start(loadingServerUrl, [this, loaded](const std::vector<std::string>& rows) {
        ImportRows(rows);
        // Reached only when ImportRows returns, so a rejected import never calls it.
        if (loaded) loaded();
    });
}

void ItemDataStore::ImportRows(const std::vector<std::string>& jsonRows) {
    std::vector<std::string> warnings;
    ImportRows(jsonRows, warnings);
    DataUtil::SheetImportHost::LogWarnings("item sheet", warnings);
}

void ItemDataStore::ImportRows(const std::vector<std::string>& jsonRows, std::vector<std::string>& warnings) {
    // A failed download reaches here as a sheet without rows; it must not wipe the catalogue.
    if (jsonRows.empty()) throw gh::ContentError("The item sheet gave no rows; the item catalogue was kept");
    std::vector<ItemDataVO> fresh;
    fresh.reserve(jsonRows.size());
    for (size_t i = 0; i < jsonRows.size(); ++i) fresh.push_back(ReadRow(jsonRows[i], i));
    // Pictures and recipes find items by id: a second row with an id would take the first one's.
    std::vector<long long> ids;
    for (auto& entry : fresh) ids.push_back(entry.ID());
    JsonRows::RequireUniqueIds(ids);
    // Gathered here first, so that a rejected import adds nothing to the caller's list.
    std::vector<std::string> found;
    JsonRows::WarnUnreadColumns<ItemDataVO>(jsonRows, "ItemDataVO", {"sprite", "itemCompostionInfos"}, found);

    // Found by id through an index: a sheet of thousands of rows over a catalogue as large must not
    // search the whole list for each row.
    std::unordered_map<int, ItemDataVO*> byId;
    byId.reserve(fresh.size());
    // The index points into `fresh`, which must not grow or be reordered from here on.
    for (auto& entry : fresh) byId.emplace(entry.ID(), &entry);
    auto find = [&byId](int id) -> const ItemDataVO* {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    };
    // With old ids 1, 2 and 3 and a sheet of 1, 3 and 4, items 1 and 3 keep their pictures, 4 has
    // none, and the picture of 2 goes with its entry.
    for (auto& old : items)
        if (auto it = byId.find(old.ID()); it != byId.end()) it->second->SetSprite(old.Sprite());

    for (size_t i = 0; i < fresh.size(); ++i) {
        ItemDataVO& entry = fresh[i];
        if (entry.compostionIdA() == 0) continue;
        const ItemDataVO* a = find(entry.compostionIdA());
        const ItemDataVO* b = find(entry.compostionIdB());
        if (!a || !b) {
            // When neither id is known, the error names 合成1 only.
            const char* column = a ? "合成2" : "合成1";
            int missing = a ? entry.compostionIdB() : entry.compostionIdA();
            throw gh::ContentError(JsonRows::LineName(i) + " (" + entry.ItemName() + "): " + column +
                                   " names the id " + std::to_string(missing) + ", which no row has");
        }
        // Recipes are matched by name in play, so the ids are resolved to names here. If 合成1 is 3
        // (rope) and 合成2 is 5 (hook), the entry stores rope and hook.
        entry.SetItemCompostionInfo({ItemCompostionInfo(a->ItemName(), b->ItemName())});
        // Such a recipe needs the item itself to make it, so it can never be used to get one.
        const std::pair<const char*, const ItemDataVO*> ingredients[] = {{"合成1", a}, {"合成2", b}};
        // Comparing addresses is enough, since ids are unique and both ingredients come from
        // `fresh`. An item naming itself in both columns gets two warnings.
        for (auto [column, ingredient] : ingredients)
            if (ingredient == &entry)
                found.push_back(JsonRows::LineName(i) + ", column " +
                                std::to_string(JsonRows::ColumnOf(jsonRows, column)) + " (" + column +
                                "): the item " + std::to_string(entry.ID()) + " (" + entry.ItemName() +
                                ") names itself as an ingredient, so it can only be made from itself");
    }
    items = std::move(fresh);
    warnings.insert(warnings.end(), found.begin(), found.end());
}

DataUtil::SheetImportSummary ItemDataStore::ImportFromJsonRows(const std::vector<std::string>& jsonRows) {
    // Noted before ImportRows, which replaces the list and with it the record of which items had
    // pictures.
    std::vector<int> pictured;
    for (auto& item : items)
        if (item.Sprite()) pictured.push_back(item.ID());
    DataUtil::SheetImportSummary summary;
    ImportRows(jsonRows, summary.warnings);
    summary.rowsRead = items.size();
    std::unordered_set<int> ids;
    ids.reserve(items.size());
    for (auto& item : items) ids.insert(item.ID());
    // The condition picks which counter to raise. If 1 and 2 had pictures and the new sheet has 1
    // and 3, one is kept and one lost.
    for (int id : pictured) ++(ids.contains(id) ? summary.picturesKept : summary.picturesLost);
    for (auto& item : items)
        if (!item.ItemCompostionInfos().empty()) ++summary.recipesBuilt;
    return summary;
}

}  // namespace Orvo::EscapeFramework
