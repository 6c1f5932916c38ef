#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ArchitectureCore.h"
#include "data/import/ISheetImportable.h"
#include "outgame/controller/IOutGameDataStore.h"
#include "outgame/economy/ShopItemVO.h"
#include "outgame/quests/QuestVO.h"

namespace Orvo::WVRNEscape {

// The quest table and the diamond-exchange table, imported from two sheets of one document at
// authoring time; the game only reads them.
class OutGameDataStore : public ArchitectureCore::ADataStore,
                         public IOutGameDataStore,
                         public DataUtil::ISheetImportable {
  public:
    std::vector<const IQuestVO*> QuestList() const override;
    std::vector<const IQuestVO*> GetUpOneQuestList(int questNumber) const override;
    const std::vector<ShopItemVO>& ShopItemVOs() const { return shopItemVOs; }

    // Authoring-time imports of the quest sheet and the exchange sheet, run on the frame loop;
    // `loaded` follows a successful import (the caller saves the asset). The store must outlive
    // the import.
    void LoadDataFromServer(std::function<void()> loaded = {});
    void LoadShopDataFromServer(std::function<void()> loaded = {});
    // The reading steps: a row that cannot be read, or no rows at all, keeps the table as it was.
    void ImportQuestRows(const std::vector<std::string>& jsonRows);
    void ImportShopRows(const std::vector<std::string>& jsonRows);

    // For the authoring tool: the quest sheet's address; imported rows go to the table their
    // header names (quest rows carry "nesessaryTicket", exchange rows "交換ダイヤ").
    std::string SheetUrl() const override { return loadingServerUrl; }
    DataUtil::SheetImportSummary ImportFromJsonRows(const std::vector<std::string>& jsonRows) override;

    std::string loadingServerUrl;
    std::string loadingShopServerUrl;
    std::vector<QuestVO> questList;
    std::vector<ShopItemVO> shopItemVOs;

    static void Fields(gh::FieldSet<OutGameDataStore>& f) {
        f("loadingServerUrl", &OutGameDataStore::loadingServerUrl);
        f("loadingShopServerUrl", &OutGameDataStore::loadingShopServerUrl);
        f("questList", &OutGameDataStore::questList);
        f("shopItemVOs", &OutGameDataStore::shopItemVOs);
    }

  private:
    void Import(const std::string& url, std::function<void(const std::vector<std::string>&)> read,
                std::function<void()> loaded);
};

}  // namespace Orvo::WVRNEscape
