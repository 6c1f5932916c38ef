#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Fields.h"
#include "outgame/economy/ItemType.h"

namespace Orvo::WVRNEscape {

// One row of the diamond-exchange sheet; the field names are its column headers.
class ShopItemVO {
  public:
    ShopItemVO() = default;
    ShopItemVO(int32_t id, std::string name, int32_t price, std::string description, std::string type,
               int32_t value)
        : id(id),
          名称(std::move(name)),
          交換ダイヤ(price),
          商品説明(std::move(description)),
          タイプ(std::move(type)),
          値(value) {}

    int32_t ID() const { return id; }
    const std::string& Name() const { return 名称; }
    int32_t ExchangeDiamondCount() const { return 交換ダイヤ; }
    const std::string& Discription() const { return 商品説明; }
    // Parsed on every read from the kind's exact member name; anything else is NONE.
    Orvo::WVRNEscape::ItemType ItemType() const {
        Orvo::WVRNEscape::ItemType kind = Orvo::WVRNEscape::ItemType::NONE;
        return gh::EnumFromName(タイプ, kind) ? kind : Orvo::WVRNEscape::ItemType::NONE;
    }
    const std::string& TypeText() const { return タイプ; }
    int32_t Value() const { return 値; }

    static void Fields(gh::FieldSet<ShopItemVO>& f) {
        f("id", &ShopItemVO::id);
        f("名称", &ShopItemVO::名称);
        f("交換ダイヤ", &ShopItemVO::交換ダイヤ);
        f("商品説明", &ShopItemVO::商品説明);
        f("タイプ", &ShopItemVO::タイプ);
        f("値", &ShopItemVO::値);
    }

  private:
    int32_t id = 0;
    std::string 名称;
    int32_t 交換ダイヤ = 0;
    std::string 商品説明;
    std::string タイプ;
    int32_t 値 = 0;
};

}  // namespace Orvo::WVRNEscape
