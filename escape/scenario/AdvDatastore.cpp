/*
 * Fills a scenario from its sheet. LoadDataFromServer starts an import for the store's address;
 * when the row texts arrive, ImportFromJsonRows turns them into the row list, its warnings are
 * logged, and only then does the caller's callback run.
 */
#include "escape/scenario/AdvDatastore.h"

#include "data/import/JsonRows.h"
#include "data/import/SheetImportHost.h"
#include "engine/object/Docs.h"

GH_DATA_ASSET(Orvo::ADVGame::AdvDatastore, "AdvDatastore");
GH_DOCS({"AdvDatastore",
         "A scenario: the rows a story event (ADVイベント) plays; see the scenario commands."},
        {"AdvDatastore.advScenarioData", "The rows, one command each."},
        {"NewCutVO", "One scenario row: every cell is text, named by the sheet's column header."},
        {"NewCutVO.コマンド", "The command (a NewCommand name or number)."});

namespace Orvo::ADVGame {

void AdvDatastore::LoadDataFromServer(std::function<void()> loadedCallback) {
    if (loadingGoogleSpreadSheetUrl.empty()) return;
    // A store owned by a shared pointer stays alive until its import has ended.
    std::shared_ptr<AdvDatastore> self = weak_from_this().lock();
    // This pointer has the store's address but owns nothing, so releasing it deletes nothing. A
    // store not held by a shared pointer is therefore not kept alive here and has to outlive its
    // import.
    if (!self) self = std::shared_ptr<AdvDatastore>(std::shared_ptr<void>(), this);
    DataUtil::SheetImportHost::Start(
        loadingGoogleSpreadSheetUrl, [self, loadedCallback](const std::vector<std::string>& rows) {
            DataUtil::SheetImportHost::LogWarnings("scenario sheet", self->ImportFromJsonRows(rows));
            if (loadedCallback) loadedCallback();
        });
}

DataUtil::SheetImportSummary AdvDatastore::ImportFromJsonRows(const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the scenario");
    // The list is read in full before the assignment, so a throw while reading leaves the old rows
    // in place.
    advScenarioData = DataUtil::JsonRows::Read<NewCutVO>(jsonRows);
    DataUtil::SheetImportSummary summary;
    summary.rowsRead = advScenarioData.size();
    DataUtil::JsonRows::WarnUnreadColumns<NewCutVO>(jsonRows, "NewCutVO", {}, summary.warnings);
    return summary;
}

}  // namespace Orvo::ADVGame
