#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::OuteGame {

// Story action tags: the word a story hands to the game for an action outside the story.
enum class ActionTag { NONE = 0, cm = 1 };

}  // namespace Orvo::OuteGame

template <>
struct gh::EnumNames<Orvo::OuteGame::ActionTag> {
    static const std::vector<std::pair<const char*, Orvo::OuteGame::ActionTag>>& Get() {
        static const std::vector<std::pair<const char*, Orvo::OuteGame::ActionTag>> names = {
            {"NONE", Orvo::OuteGame::ActionTag::NONE}, {"cm", Orvo::OuteGame::ActionTag::cm}};
        return names;
    }
};
