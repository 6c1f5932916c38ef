/*
 * Resolves a picture path to a sprite by cutting it down to the bare file name and comparing that,
 * case included, with the asset names in the store's background list.
 */
#include "story/stage/ADVImageVO.h"

namespace Orvo::ADVGame {

std::string ADVImageVO::withOutExtentionName() const {
    std::string_view name = spriteBackGroundName;
    if (size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Folders are cut first, so a dot in a folder name does no harm. Only the last dot counts:
    // "bg/room.v2.png" gives "room.v2".
    if (size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::shared_ptr<gh::Sprite> ADVImageVO::SpriteBackGround() const {
    if (!aDVSpriteDataStore) return nullptr;
    const std::string wanted = withOutExtentionName();
    for (const IADVSpriteVO* row : aDVSpriteDataStore->BackgroundSpriteList())
        if (row->Sprite()->name == wanted) return row->Sprite();
    return nullptr;
}

}  // namespace Orvo::ADVGame
