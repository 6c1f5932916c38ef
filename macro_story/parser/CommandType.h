/*
 * Says what a command line does once the parser has looked up its first word. CommandWords maps
 * each command word to its own member here, but maps all character names to CARACTER, which is why
 * the head keeps the name beside the type. The numbers follow their own order, so a cast from
 * CommandString gives another command: se is 20 there, while 20 here is TERM.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// What a macro command line does. SHACKE and FLASH have no command word yet.
enum class CommandType : int32_t {
    // The type of a default CommandHeadVO; the parser throws on an unknown word instead of
    // returning this.
    NONE = 0,
    SHACKE = 1,
    FLASH = 2,
    // Yielded by 暗転共通, and the next member by 暗転解除.
    BLAKOUT = 3,
    BLAK_CANCEL = 4,
    MESSAGEOFF = 5,
    MESSAGEON = 6,
    CARACTER = 7,
    BG = 8,
    BGM = 9,
    ACTION = 10,
    SE = 11,
    EV = 12,
    WAIT = 13,
    // CutPlaces records the line of each command of this type as a choice line.
    SELADD = 14,
    ITEMGET = 15,
    ITEMLOST = 16,
    COUNTUP = 17,
    COUNTDOWN = 18,
    SETCOUNT = 19,
    TERM = 20,
    SELECT = 21,
    SELTAG = 22,
    JUMPTO = 23,
    SHOW_IMAGE = 24,
    HIDE_IMAGE = 25,
    SHOW_FILTER = 26,
    HIDE_FILTER = 27,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::CommandType> {
    using E = Orvo::ADVGame::CommandType;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"SHACKE", E::SHACKE},
            {"FLASH", E::FLASH},
            {"BLAKOUT", E::BLAKOUT},
            {"BLAK_CANCEL", E::BLAK_CANCEL},
            {"MESSAGEOFF", E::MESSAGEOFF},
            {"MESSAGEON", E::MESSAGEON},
            {"CARACTER", E::CARACTER},
            {"BG", E::BG},
            {"BGM", E::BGM},
            {"ACTION", E::ACTION},
            {"SE", E::SE},
            {"EV", E::EV},
            {"WAIT", E::WAIT},
            {"SELADD", E::SELADD},
            {"ITEMGET", E::ITEMGET},
            {"ITEMLOST", E::ITEMLOST},
            {"COUNTUP", E::COUNTUP},
            {"COUNTDOWN", E::COUNTDOWN},
            {"SETCOUNT", E::SETCOUNT},
            {"TERM", E::TERM},
            {"SELECT", E::SELECT},
            {"SELTAG", E::SELTAG},
            {"JUMPTO", E::JUMPTO},
            {"SHOW_IMAGE", E::SHOW_IMAGE},
            {"HIDE_IMAGE", E::HIDE_IMAGE},
            {"SHOW_FILTER", E::SHOW_FILTER},
            {"HIDE_FILTER", E::HIDE_FILTER},
        };
        return names;
    }
};
