#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "data/import/ISheetImportable.h"
#include "escape/scenario/ILoaderable.h"
#include "escape/scenario/NewCutVO.h"

namespace Orvo::ADVGame {

// One scenario: its rows in sheet order, imported from the sheet at loadingGoogleSpreadSheetUrl.
class AdvDatastore : public ArchitectureCore::ADVGame::ADataStore,
                     public ILoaderable,
                     public DataUtil::ISheetImportable,
                     public std::enable_shared_from_this<AdvDatastore> {
  public:
    const std::vector<NewCutVO>& AdvScenarioData() const { return advScenarioData; }

    // Without a sheet address nothing happens and the callback is never called.
    void LoadDataFromServer(std::function<void()> loadedCallback) override;
    std::string SheetUrl() const override { return loadingGoogleSpreadSheetUrl; }
    // The import's reading step: the sheet's JSON row texts replace the rows. A row that cannot
    // be read throws a ContentError naming its line and changes nothing.
    DataUtil::SheetImportSummary ImportFromJsonRows(const std::vector<std::string>& jsonRows) override;

    std::string loadingGoogleSpreadSheetUrl;
    std::vector<NewCutVO> advScenarioData;

    static void Fields(gh::FieldSet<AdvDatastore>& f) {
        f("loadingGoogleSpreadSheetUrl", &AdvDatastore::loadingGoogleSpreadSheetUrl);
        f("advScenarioData", &AdvDatastore::advScenarioData);
    }
};

}  // namespace Orvo::ADVGame
