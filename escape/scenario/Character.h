#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// Who speaks or stands on the stage. The names are what the message window shows as the speaker,
// so they are spelled as they appear on screen: the cast of the harbour town.
enum class Character : int32_t {
    NONE = 0,
    ミナト = 1,  // comes home to the harbour on a stormy night
    アカリ = 2,  // keeps the lamp shop by the pier
    トウマ = 3,  // minds the clock tower across the inlet
    シオン = 4,
    ゲンゾウ = 5,  // Minato's grandfather, the lighthouse keeper
    イサリ = 6,
    カイリ = 7,
    ツムギ = 8,
    ハヤテ = 9,
    シズク = 10,
    オボロ = 11,
    ユウナギ = 12,
    テスト = 13,  // for trying out scenarios
    セイラ = 14,
    ナレーション = 15,
    表示なし = 16,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::Character> {
    using E = Orvo::ADVGame::Character;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},         {"ミナト", E::ミナト},
            {"アカリ", E::アカリ},     {"トウマ", E::トウマ},
            {"シオン", E::シオン},     {"ゲンゾウ", E::ゲンゾウ},
            {"イサリ", E::イサリ},     {"カイリ", E::カイリ},
            {"ツムギ", E::ツムギ},     {"ハヤテ", E::ハヤテ},
            {"シズク", E::シズク},     {"オボロ", E::オボロ},
            {"ユウナギ", E::ユウナギ}, {"テスト", E::テスト},
            {"セイラ", E::セイラ},     {"ナレーション", E::ナレーション},
            {"表示なし", E::表示なし},
        };
        return names;
    }
};
