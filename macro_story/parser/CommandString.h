/*
 * Gives the command words of a macro their numbers and spellings. The parser's CommandWords table
 * takes its keys from gh::EnumName, so a member's name is macro syntax and renaming one changes
 * which macros parse. The numbers are unrelated to those of CommandType, as with bg, which is 5
 * here and 8 there; only that table pairs the two.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// The command words of a macro: each member's name is the word written in brackets. NONE is no
// word.
enum class CommandString : int32_t {
    // Left out of the parser's table, so [NONE] is not matched as a command word.
    NONE = 0,
    messageoff = 1,
    messageon = 2,
    暗転共通 = 3,
    暗転解除 = 4,
    bg = 5,
    bgm = 6,
    action = 7,
    wait = 8,
    ev = 9,
    seladd = 10,
    itemget = 11,
    itemlost = 12,
    countup = 13,
    countdown = 14,
    setcount = 15,
    term = 16,
    select = 17,
    seltag = 18,
    jumpto = 19,
    se = 20,
    showimage = 21,
    hideimage = 22,
    showfilter = 23,
    hidefilter = 24,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::CommandString> {
    using E = Orvo::ADVGame::CommandString;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // A new word needs a row here, a member above and a row in CommandWords before a macro can
        // use it.
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"messageoff", E::messageoff},
            {"messageon", E::messageon},
            {"暗転共通", E::暗転共通},
            {"暗転解除", E::暗転解除},
            {"bg", E::bg},
            {"bgm", E::bgm},
            {"action", E::action},
            {"wait", E::wait},
            {"ev", E::ev},
            {"seladd", E::seladd},
            {"itemget", E::itemget},
            {"itemlost", E::itemlost},
            {"countup", E::countup},
            {"countdown", E::countdown},
            {"setcount", E::setcount},
            {"term", E::term},
            {"select", E::select},
            {"seltag", E::seltag},
            {"jumpto", E::jumpto},
            {"se", E::se},
            {"showimage", E::showimage},
            {"hideimage", E::hideimage},
            {"showfilter", E::showfilter},
            {"hidefilter", E::hidefilter},
        };
        return names;
    }
};
