/*
 * Keeps the quest and exchange tables and replaces them from imported sheet rows. Rows arrive
 * either from a server address, where the caller has chosen the table, or through
 * ImportFromJsonRows, which recognises the table by its columns. Both ways end in ImportQuestRows
 * or ImportShopRows, which swap the whole table and do not merge. The quest queries return
 * pointers into the stored table, so they must not be kept across a quest import.
 */
#include "outgame/controller/OutGameDataStore.h"

#include <algorithm>

#include "data/import/JsonRows.h"
#include "data/import/SheetImportHost.h"
#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/object/Docs.h"
#include "engine/scene/DataAsset.h"

GH_DATA_ASSET(Orvo::WVRNEscape::OutGameDataStore, "OutGameDataStore");
GH_DOCS({"OutGameDataStore", "The quest table and the exchange table of the out-game screens."},
        {"OutGameDataStore.questList",
         "The quests in the order they are played; quest C-E is played in scene C_E_Quest."},
        {"OutGameDataStore.shopItemVOs", "What diamonds can be exchanged for."},
        {"QuestVO", "One quest: an episode of a chapter."}, {"QuestVO.id", "The quest's number, said once."},
        {"QuestVO.title", "The title on its button and on the stage start."},
        {"QuestVO.quest", "The chapter."}, {"QuestVO.episode", "The episode within the chapter."},
        {"QuestVO.text", "The description on the stage start."},
        {"QuestVO.nesessaryTicket", "The tickets playing it takes."},
        {"ShopItemVO", "One row of the exchange: what so many diamonds buy."},
        {"ShopItemVO.名称", "The name shown."}, {"ShopItemVO.交換ダイヤ", "Its price in diamonds."},
        {"ShopItemVO.商品説明", "The description shown."},
        {"ShopItemVO.タイプ", "What it gives: an ItemType name; any other text gives nothing."},
        {"ShopItemVO.値", "How many it gives."});

namespace Orvo::WVRNEscape {

std::vector<const IQuestVO*> OutGameDataStore::QuestList() const {
    std::vector<const IQuestVO*> out;
    out.reserve(questList.size());
    for (auto& quest : questList) out.push_back(&quest);
    // Only the pointers are sorted, so the table keeps its own order; the stable sort leaves
    // quests with equal IDs in that order.
    std::stable_sort(out.begin(), out.end(),
                     [](const IQuestVO* a, const IQuestVO* b) { return a->ID() < b->ID(); });
    return out;
}

std::vector<const IQuestVO*> OutGameDataStore::GetUpOneQuestList(int questNumber) const {
    std::vector<const IQuestVO*> all = QuestList();
    std::vector<const IQuestVO*> unlocked;
    for (const IQuestVO* quest : all)
        if (quest->ID() <= questNumber) unlocked.push_back(quest);
    // Keeps at least one quest on offer: with IDs 1, 2 and 3, a limit of 2 gives 1 and 2, and a
    // limit of 0 gives 1 alone. An empty table gives an empty list.
    if (unlocked.empty() && !all.empty()) unlocked.push_back(all.front());
    return unlocked;
}

void OutGameDataStore::Import(const std::string& url,
                              std::function<void(const std::vector<std::string>&)> read,
                              std::function<void()> loaded) {
    // Both callbacks are captured by copy, so they do not depend on this call's arguments still
    // existing. The rows are stored before loaded runs, so it sees the new table; if read throws,
    // loaded is not called.
    DataUtil::SheetImportHost::Start(url, [read, loaded](const std::vector<std::string>& rows) {
        read(rows);
        if (loaded) loaded();
    });
}

// The row callback captures this, so the store has to stay alive until the import has delivered
// its rows.
void OutGameDataStore::LoadDataFromServer(std::function<void()> loaded) {
    Import(
        loadingServerUrl, [this](const std::vector<std::string>& rows) { ImportQuestRows(rows); }, loaded);
}

void OutGameDataStore::LoadShopDataFromServer(std::function<void()> loaded) {
    Import(
        loadingShopServerUrl, [this](const std::vector<std::string>& rows) { ImportShopRows(rows); }, loaded);
}

void OutGameDataStore::ImportQuestRows(const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the quest table");
    // The table is assigned only after all rows have been read, so an exception while reading
    // leaves the previous quests in place.
    questList = DataUtil::JsonRows::Read<QuestVO>(jsonRows);
}

void OutGameDataStore::ImportShopRows(const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the exchange table");
    shopItemVOs = DataUtil::JsonRows::Read<ShopItemVO>(jsonRows);
}

DataUtil::SheetImportSummary OutGameDataStore::ImportFromJsonRows(const std::vector<std::string>& jsonRows) {
    // Must come before the first row is taken below, because front() needs a list that is not
    // empty.
    RequireRows(jsonRows, "the store");
    gh::Json first;
    try {
        first = gh::ParseJson(jsonRows.front());
    } catch (const std::exception& e) {
        throw gh::ContentError(std::string("CSV line 2: not valid JSON: ") + e.what());
    }
    DataUtil::SheetImportSummary summary;
    // Only the first row decides which table this is, and the exchange column is tested first, so
    // a row with both columns is read as the exchange table. The is_object test keeps arrays and
    // plain values away from the column lookup, and they end in the error below.
    if (first.is_object() && first.contains("交換ダイヤ")) {
        ImportShopRows(jsonRows);
        // Counted from the stored table after the import, so it gives the rows now held, not the
        // strings passed in.
        summary.rowsRead = shopItemVOs.size();
    } else if (first.is_object() && first.contains("nesessaryTicket")) {
        ImportQuestRows(jsonRows);
        summary.rowsRead = questList.size();
    } else {
        throw gh::ContentError(
            "the sheet is neither the quest table (a \"nesessaryTicket\" column) nor the exchange table (a "
            "\"交換ダイヤ\" column)");
    }
    return summary;
}

}  // namespace Orvo::WVRNEscape
