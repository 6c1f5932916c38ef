/*
 * Holds one catalogue entry: the values read from a sheet row, a picture set separately, and
 * recipes built once all rows are known. The two ingredient ids are import data; combining items
 * at play time goes through the recipes, which work on item names.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Fields.h"
#include "escape/items/IItemDataVO.h"

namespace Orvo::EscapeFramework {

// One entry of the item catalogue. The field names are the sheet's header cells.
class ItemDataVO : public IItemDataVO {
  public:
    int ID() const { return id; }
    const std::string& ItemName() const override { return itemName; }
    const std::string& FileName() const { return fileName; }
    const std::shared_ptr<gh::Sprite>& Sprite() const override { return sprite; }
    int compostionIdA() const { return 合成1; }
    int compostionIdB() const { return 合成2; }
    const std::vector<ItemCompostionInfo>& ItemCompostionInfos() const override {
        return itemCompostionInfos;
    }
    const std::string& ItemDescription() const override { return itemDescription; }

    void SetSprite(std::shared_ptr<gh::Sprite> value) { sprite = std::move(value); }
    void SetItemCompostionInfo(std::vector<ItemCompostionInfo> infos) {
        itemCompostionInfos = std::move(infos);
    }

    // Gives this item's name if one of its recipes accepts the pair, otherwise an empty string.
    // Two equal names are turned down before any recipe is asked, so an item combined with itself
    // yields nothing.
    std::string JugSynthesizeable(const std::string& a, const std::string& b) const override {
        if (a == b) return "";
        for (auto& recipe : itemCompostionInfos)
            if (recipe.JugSynthesizeable(a, b)) return itemName;
        return "";
    }

    static void Fields(gh::FieldSet<ItemDataVO>& f) {
        f("id", &ItemDataVO::id);
        f("itemName", &ItemDataVO::itemName);
        f("fileName", &ItemDataVO::fileName);
        f("sprite", &ItemDataVO::sprite);
        f("合成1", &ItemDataVO::合成1);
        f("合成2", &ItemDataVO::合成2);
        f("itemDescription", &ItemDataVO::itemDescription);
        f("itemCompostionInfos", &ItemDataVO::itemCompostionInfos);
    }

  private:
    int id = 0;
    std::string itemName;
    std::string fileName;
    std::shared_ptr<gh::Sprite> sprite;
    // Ids of the two ingredients. A 0 here means the item is not made by composition, and the
    // import then builds no recipe.
    int 合成1 = 0;
    int 合成2 = 0;
    std::string itemDescription;
    std::vector<ItemCompostionInfo> itemCompostionInfos;
};

}  // namespace Orvo::EscapeFramework
