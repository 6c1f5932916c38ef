/*
 * Defines the face vocabulary of scenario rows and the table that ties each word to its value.
 * NewCutVO::FaceExpression reads the 表情 cell against it through VocabularyParser. A cell may hold
 * the word or its number, so 笑顔 and 7 give the same result.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// Face pictures.
enum class Expression : int32_t {
    // Must stay 0, because the parser returns the zero value for a cell it cannot match.
    NONE = 0,
    真顔 = 1,
    悲しみ = 2,
    真顔眼鏡 = 3,
    半目 = 4,
    半目眼鏡 = 5,
    微笑 = 6,
    笑顔 = 7,
    微笑眼鏡 = 8,
    驚き = 9,
    微笑照れ = 10,
    半目照れ = 11,
    ふてくされ照れ = 12,
    驚き照れ = 13,
    真顔照れ = 14,
    笑顔照れ = 15,
    ふてくされ = 16,
    ときめき = 17,
    怒り = 18,
    怒り照れ = 19,
    笑顔眼鏡 = 20,
    目閉じ = 21,
    泣き = 22,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::Expression> {
    using E = Orvo::ADVGame::Expression;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // The parser also walks this table to match numbers, so an enumerator left out here is not
        // found by its value either.
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"真顔", E::真顔},
            {"悲しみ", E::悲しみ},
            {"真顔眼鏡", E::真顔眼鏡},
            {"半目", E::半目},
            {"半目眼鏡", E::半目眼鏡},
            {"微笑", E::微笑},
            {"笑顔", E::笑顔},
            {"微笑眼鏡", E::微笑眼鏡},
            {"驚き", E::驚き},
            {"微笑照れ", E::微笑照れ},
            {"半目照れ", E::半目照れ},
            {"ふてくされ照れ", E::ふてくされ照れ},
            {"驚き照れ", E::驚き照れ},
            {"真顔照れ", E::真顔照れ},
            {"笑顔照れ", E::笑顔照れ},
            {"ふてくされ", E::ふてくされ},
            {"ときめき", E::ときめき},
            {"怒り", E::怒り},
            {"怒り照れ", E::怒り照れ},
            {"笑顔眼鏡", E::笑顔眼鏡},
            {"目閉じ", E::目閉じ},
            {"泣き", E::泣き},
        };
        return names;
    }
};
