#include "outgame/controller/OutGameDataStore.h"

#include <algorithm>

#include "data/import/JsonRows.h"
#include "data/import/SheetImportHost.h"
#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/scene/DataAsset.h"

GH_DATA_ASSET(Orvo::WVRNEscape::OutGameDataStore, "OutGameDataStore");

namespace Orvo::WVRNEscape {

std::vector<const IQuestVO*> OutGameDataStore::QuestList() const {
    std::vector<const IQuestVO*> out;
    out.reserve(questList.size());
    for (auto& quest : questList) out.push_back(&quest);
    std::stable_sort(out.begin(), out.end(),
                     [](const IQuestVO* a, const IQuestVO* b) { return a->ID() < b->ID(); });
    return out;
}

std::vector<const IQuestVO*> OutGameDataStore::GetUpOneQuestList(int questNumber) const {
    std::vector<const IQuestVO*> all = QuestList();
    std::vector<const IQuestVO*> unlocked;
    for (const IQuestVO* quest : all)
        if (quest->ID() <= questNumber) unlocked.push_back(quest);
    if (unlocked.empty() && !all.empty()) unlocked.push_back(all.front());
    return unlocked;
}

void OutGameDataStore::Import(const std::string& url,
                              std::function<void(const std::vector<std::string>&)> read,
                              std::function<void()> loaded) {
    DataUtil::SheetImportHost::Start(url, [read, loaded](const std::vector<std::string>& rows) {
        read(rows);
        if (loaded) loaded();
    });
}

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
    questList = DataUtil::JsonRows::Read<QuestVO>(jsonRows);
}

void OutGameDataStore::ImportShopRows(const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the exchange table");
    shopItemVOs = DataUtil::JsonRows::Read<ShopItemVO>(jsonRows);
}

DataUtil::SheetImportSummary OutGameDataStore::ImportFromJsonRows(const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the store");
    gh::Json first;
    try {
        first = gh::ParseJson(jsonRows.front());
    } catch (const std::exception& e) {
        throw gh::ContentError(std::string("CSV line 2: not valid JSON: ") + e.what());
    }
    DataUtil::SheetImportSummary summary;
    if (first.is_object() && first.contains("交換ダイヤ")) {
        ImportShopRows(jsonRows);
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
