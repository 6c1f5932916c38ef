#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/OutGameBase.h"
#include "data/import/ISheetImportable.h"
#include "outgame/home/HomeCharacterCommentVO.h"

namespace WVRNEscapeOut::DataStore {

// The home comments, imported from their sheet at authoring time; the game reads them only.
class HomeCharacterDataStore : public BaseDataStore,
                               public Orvo::DataUtil::ISheetImportable,
                               public std::enable_shared_from_this<HomeCharacterDataStore> {
  public:
    // The rows of a chapter whose episode range holds the episode, in sheet order.
    std::vector<HomeCharacterCommentVO> CommentsFor(int32_t chapter, int32_t episode) const;

    void LoadDataFromServer(std::function<void()> loadedCallback);
    std::string SheetUrl() const override { return loadingGoogleSpreadSheetUrl; }
    Orvo::DataUtil::SheetImportSummary ImportFromJsonRows(const std::vector<std::string>& jsonRows) override;

    std::string loadingGoogleSpreadSheetUrl;
    std::vector<HomeCharacterCommentVO> homeCharacterCommentVOs;

    static void Fields(gh::FieldSet<HomeCharacterDataStore>& f) {
        f("loadingGoogleSpreadSheetUrl", &HomeCharacterDataStore::loadingGoogleSpreadSheetUrl);
        f("homeCharacterCommentVOs", &HomeCharacterDataStore::homeCharacterCommentVOs);
    }
};

}  // namespace WVRNEscapeOut::DataStore
