/*
 * Fills the hint table from its sheet and picks out one quest's rows in order. LoadDataFromServer
 * starts the import and, when the rows arrive, hands them to ImportFromJsonRows, which replaces
 * the whole table. HintsOf filters that table and returns sorted copies, so a list already handed
 * out does not change with a later import.
 */
#include "story/hints/HintDataStore.h"

#include <algorithm>

#include "data/import/JsonRows.h"
#include "data/import/SheetImportHost.h"
#include "engine/object/Docs.h"

GH_DATA_ASSET(Orvo::ADVGame::HintDataStore, "HintDataStore");
GH_DOCS({"HintDataStore",
         "The hints of the quests: the hint dialog of a quest lists its rows, each opening a page."},
        {"HintEntity", "One hint of a quest."}, {"HintEntity.id", "The hint's number, said once."},
        {"HintEntity.章", "The chapter of the quest it helps with."},
        {"HintEntity.エピソード", "The episode of that quest."},
        {"HintEntity.番号", "Its number among the quest's hints, as shown on its button."},
        {"HintEntity.url", "The page the hint's button opens."});

namespace Orvo::ADVGame {

std::vector<HintEntity> HintDataStore::HintsOf(int chapter, int episode) const {
    std::vector<HintEntity> hints;
    for (const HintEntity& hint : hintData)
        if (hint.Chapter() == chapter && hint.Episode() == episode) hints.push_back(hint);
    std::stable_sort(hints.begin(), hints.end(),
                     [](const HintEntity& a, const HintEntity& b) { return a.number() < b.number(); });
    return hints;
}

void HintDataStore::LoadDataFromServer(std::function<void()> loadedCallback) {
    // Without a sheet address nothing is started and loadedCallback is not called.
    if (loadingGoogleSpreadSheetUrl.empty()) return;
    // A store owned by a shared pointer stays alive until its import has ended.
    std::shared_ptr<HintDataStore> self = weak_from_this().lock();
    // A store with no shared owner gets a pointer that holds its address but owns nothing, so such
    // a store must itself outlive the import.
    if (!self) self = std::shared_ptr<HintDataStore>(std::shared_ptr<void>(), this);
    DataUtil::SheetImportHost::Start(loadingGoogleSpreadSheetUrl,
                                     [self, loadedCallback](const std::vector<std::string>& rows) {
                                         self->ImportFromJsonRows(rows);
                                         // Runs after the table is replaced, so the callback can
                                         // already read the new rows.
                                         if (loadedCallback) loadedCallback();
                                     });
}

DataUtil::SheetImportSummary HintDataStore::ImportFromJsonRows(const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the hint table");
    hintData = DataUtil::JsonRows::Read<HintEntity>(jsonRows);
    DataUtil::SheetImportSummary summary;
    summary.rowsRead = hintData.size();
    return summary;
}

}  // namespace Orvo::ADVGame
