/*
 * Holds the item catalogue and rebuilds it from sheet rows given as JSON text. LoadDataFromServer
 * downloads the rows and ImportFromJsonRows takes them directly; both go through ImportRows, which
 * reads the rows into a new list, carries over pictures, resolves recipes and only then replaces
 * the catalogue. An error on the way throws and leaves the old items in place.
 */
#include "escape/ItemDataStore.h"

#include "data/JsonFromGoogleSpreadSheet.h"
#include "data/StartCorutinReferrer.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/object/JsonRecord.h"
#include "engine/object/World.h"

GH_DATA_ASSET(Orvo::EscapeFramework::ItemDataStore, "ItemDataStore");

namespace Orvo::EscapeFramework {

namespace {

// Sheet rows count from the header, which is line 1.
std::string RowName(size_t index) { return "CSV line " + std::to_string(index + 2); }

ItemDataVO ReadRow(const std::string& text, size_t index) {
    gh::Json row;
    try {
        row = gh::Json::parse(text);
    } catch (const std::exception& e) {
        throw gh::ContentError(RowName(index) + ": not valid JSON: " + e.what());
    }
    // The second ingredient is read only for items made by composition.
    gh::Json second;
    if (row.is_object() && row.contains("合成2")) {
        // Held back in an object of its own, so that the main read below does not see this column.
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
    gh::JsonRecord::FromJsonValue(row, item, RowName(index));
    // Without a first ingredient the second column is dropped unread, so its content cannot fail
    // the row.
    if (item.compostionIdA() != 0 && !second.is_null())
        gh::JsonRecord::FromJsonValue(second, item, RowName(index));
    return item;
}

// The first match wins if ids repeat. The pointer is good only while the vector is unchanged.
const ItemDataVO* FindById(const std::vector<ItemDataVO>& items, int id) {
    for (auto& item : items)
        if (item.ID() == id) return &item;
    return nullptr;
}

}  // namespace

// These pointers lead into items, so a later import makes them invalid.
std::vector<const IItemDataVO*> ItemDataStore::Items() const {
    std::vector<const IItemDataVO*> out;
    out.reserve(items.size());
    for (auto& item : items) out.push_back(&item);
    return out;
}

const IItemDataVO* ItemDataStore::GetItemFromItemName(const std::string& name) const {
    for (auto& item : items)
        if (item.ItemName() == name) return &item;
    return nullptr;
}

// The coroutine needs a component to run on, so a temporary object is made for it. The callback
// holds a plain this: the store must outlive the download.
void ItemDataStore::LoadDataFromServer(std::function<void()> loaded) {
    auto* host = gh::GameObject::Create("StartCorutinReferrer")->AddComponent<StartCorutinReferrer>();
    gh::Ref<gh::GameObject> temporary = host->gameObject();
    host->StartCoroutine(DataUtil::JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
        loadingServerUrl, [this, temporary, loaded](std::vector<std::string> rows) {
            // Done before ImportRows, which may throw, so the temporary object goes away in either
            // case.
            gh::Destroy(temporary.get());
            ImportRows(rows);
            if (loaded) loaded();
        }));
}

void ItemDataStore::ImportRows(const std::vector<std::string>& jsonRows) {
    // A failed download reaches here as a sheet without rows; it must not wipe the catalogue.
    if (jsonRows.empty()) throw gh::ContentError("The item sheet gave no rows; the item catalogue was kept");
    std::vector<ItemDataVO> fresh;
    fresh.reserve(jsonRows.size());
    for (size_t i = 0; i < jsonRows.size(); ++i) fresh.push_back(ReadRow(jsonRows[i], i));

    // Pictures follow the id, so a renamed item keeps its picture.
    for (auto& old : items)
        for (auto& entry : fresh)
            if (entry.ID() == old.ID()) entry.SetSprite(old.Sprite());

    // A second pass, because an ingredient may stand in a later row than the item made from it.
    for (size_t i = 0; i < fresh.size(); ++i) {
        ItemDataVO& entry = fresh[i];
        if (entry.compostionIdA() == 0) continue;
        const ItemDataVO* a = FindById(fresh, entry.compostionIdA());
        const ItemDataVO* b = FindById(fresh, entry.compostionIdB());
        if (!a || !b) {
            // When both ingredients are missing, the first is the one reported.
            const char* column = a ? "合成2" : "合成1";
            int missing = a ? entry.compostionIdB() : entry.compostionIdA();
            throw gh::ContentError(RowName(i) + " (" + entry.ItemName() + "): " + column + " names the id " +
                                   std::to_string(missing) + ", which no row has");
        }
        entry.SetItemCompostionInfo({ItemCompostionInfo(a->ItemName(), b->ItemName())});
    }
    items = std::move(fresh);
}

DataUtil::SheetImportSummary ItemDataStore::ImportFromJsonRows(const std::vector<std::string>& jsonRows) {
    // Collected before the import, which replaces items and with them the record of who had a
    // picture.
    std::vector<int> pictured;
    for (auto& item : items)
        if (item.Sprite()) pictured.push_back(item.ID());
    ImportRows(jsonRows);
    DataUtil::SheetImportSummary summary;
    summary.rowsRead = items.size();
    // The conditional picks which of the two counters to raise.
    for (int id : pictured) ++(FindById(items, id) ? summary.picturesKept : summary.picturesLost);
    for (auto& item : items)
        if (!item.ItemCompostionInfos().empty()) ++summary.recipesBuilt;
    return summary;
}

}  // namespace Orvo::EscapeFramework
