#pragma once
#include <memory>

#include "core/EscapeFrameworkCore.h"
#include "escape/progress/IEscapeGameDefinsDataStore.h"

namespace Orvo::EscapeFramework {

// The framework settings: the shared sound effects and the least number of item cells.
class EscapeGameDefinsDataStore : public ADataStore, public IEscapeGameDefinsDataStore {
  public:
    std::shared_ptr<gh::AudioClip> DecisionSE() const override { return 決定音; }
    std::shared_ptr<gh::AudioClip> DiscoverSE() const override { return 発見音; }
    std::shared_ptr<gh::AudioClip> CancelSE() const override { return キャンセル音; }
    int MAX_ITEM_LIST_COUNT() const override { return 初期の空アイテム表示数; }

    std::shared_ptr<gh::AudioClip> 決定音;
    std::shared_ptr<gh::AudioClip> 発見音;
    std::shared_ptr<gh::AudioClip> キャンセル音;
    int 初期の空アイテム表示数 = 0;
    // Each cell is an object built at load; far more than a screen holds would stall the load.
    static constexpr int kMostItemCells = 500;

    static void Fields(gh::FieldSet<EscapeGameDefinsDataStore>& f) {
        f("決定音", &EscapeGameDefinsDataStore::決定音);
        f("発見音", &EscapeGameDefinsDataStore::発見音);
        f("キャンセル音", &EscapeGameDefinsDataStore::キャンセル音);
        f("初期の空アイテム表示数", &EscapeGameDefinsDataStore::初期の空アイテム表示数, 0, kMostItemCells);
    }
};

}  // namespace Orvo::EscapeFramework
