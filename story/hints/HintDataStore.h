#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "data/import/ISheetImportable.h"
#include "escape/scenario/ILoaderable.h"
#include "story/hints/HintEntity.h"

namespace Orvo::ADVGame {

// The hint table, imported from its sheet at authoring time.
class HintDataStore : public ArchitectureCore::ADVGame::ADataStore,
                      public ILoaderable,
                      public DataUtil::ISheetImportable,
                      public std::enable_shared_from_this<HintDataStore> {
  public:
    const std::vector<HintEntity>& HintData() const { return hintData; }

    // The hints of one quest, ordered by their number compared as text (so "10" comes before
    // "2"); equal numbers keep their table order.
    std::vector<HintEntity> HintsOf(int chapter, int episode) const;

    void LoadDataFromServer(std::function<void()> loadedCallback) override;
    std::string SheetUrl() const override { return loadingGoogleSpreadSheetUrl; }
    DataUtil::SheetImportSummary ImportFromJsonRows(const std::vector<std::string>& jsonRows) override;

    std::string loadingGoogleSpreadSheetUrl;
    std::vector<HintEntity> hintData;

    static void Fields(gh::FieldSet<HintDataStore>& f) {
        f("loadingGoogleSpreadSheetUrl", &HintDataStore::loadingGoogleSpreadSheetUrl);
        f("hintData", &HintDataStore::hintData);
    }
};

}  // namespace Orvo::ADVGame
