/*
 * Sorts the value words of a command into kinds, chosen by the tests in
 * GetCommandVOFromCommandValueWord. Flags such as STOP carry no text; FILE, VALUE, TIME, TEXT and
 * TARGET carry what follows the equals sign; SET_COSTUME and SET_FACE carry the whole word. A cast
 * from CommandValueString gives another kind: have_item is 5 there, while 5 here is APPEAR.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// The kind of one value word of a macro command. The numbers differ from those of the words.
enum class CommandValueType : int32_t {
    NONE = 0,
    STOP = 1,
    FILE = 2,
    VALUE = 3,
    DISAPPEAR = 4,
    APPEAR = 5,
    HAVE_ITEM = 6,
    DONT_HAVE_ITEM = 7,
    MORE_THAN = 8,
    LESS_THAN = 9,
    EQUAL = 10,
    TIME = 11,
    // Yielded by the flag 顔; an expression from the face list yields SET_FACE instead.
    SHOW_WINDOW_FACE_MARK = 12,
    GO_UP = 13,
    TB = 14,
    KEY_INPUT = 15,
    SET_COSTUME = 16,
    SET_FACE = 17,
    TEXT = 18,
    TARGET = 19,
    // Yielded by 反転, which is 12 among the words.
    INVERSION = 20,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::CommandValueType> {
    using E = Orvo::ADVGame::CommandValueType;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"STOP", E::STOP},
            {"FILE", E::FILE},
            {"VALUE", E::VALUE},
            {"DISAPPEAR", E::DISAPPEAR},
            {"APPEAR", E::APPEAR},
            {"HAVE_ITEM", E::HAVE_ITEM},
            {"DONT_HAVE_ITEM", E::DONT_HAVE_ITEM},
            {"MORE_THAN", E::MORE_THAN},
            {"LESS_THAN", E::LESS_THAN},
            {"EQUAL", E::EQUAL},
            {"TIME", E::TIME},
            {"SHOW_WINDOW_FACE_MARK", E::SHOW_WINDOW_FACE_MARK},
            {"GO_UP", E::GO_UP},
            {"TB", E::TB},
            {"KEY_INPUT", E::KEY_INPUT},
            {"SET_COSTUME", E::SET_COSTUME},
            {"SET_FACE", E::SET_FACE},
            {"TEXT", E::TEXT},
            {"TARGET", E::TARGET},
            {"INVERSION", E::INVERSION},
        };
        return names;
    }
};
