/*
 * Defines the command vocabulary of scenario rows and the table that ties each word to its code.
 * NewCutVO::Command reads the コマンド cell against it through VocabularyParser, on each call. Names
 * must match exactly after trimming, while numbers are compared with the codes, so DESTINATION and
 * 12 give the same command.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// The command word of a scenario row; the value is the command's code.
enum class NewCommand : int32_t {
    // Also the result for an empty cell, an unknown word or an unused number such as 99, so it has
    // to keep the value 0.
    NONE = 0,
    // Sheets may hold codes instead of words, so renumbering a command changes what such rows do.
    TEXT = 1,
    HIDE_CHARACTER = 2,
    BGM = 3,
    STOP_BGM = 4,
    SE = 5,
    MESSAGE_OFF = 6,
    WAIT = 7,
    BACKGROUND = 8,
    SHOW_IMAGE = 9,
    HIDE_IMAGE = 10,
    SELECT = 11,
    DESTINATION = 12,
    JUMP = 13,
    EFFECT_SHAKE = 14,
    EFFECT_FLASH = 15,
    EFFECT_BLACK_OUT = 16,
    EFFECT_RECOVER_BLACK_OUT = 17,
    MAKE_CHARACTER_BLACK = 18,
    CLEAR_CHARACTER_BLACK = 19,
    SHOW_FILTER = 20,
    HIDE_FILTER = 21,
    COUNTUP = 22,
    COUNTDOWN = 23,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::NewCommand> {
    using E = Orvo::ADVGame::NewCommand;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // Each command needs its own entry and a distinct code: the number search returns the
        // first entry that matches, so a duplicate code would hide the later one.
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"TEXT", E::TEXT},
            {"HIDE_CHARACTER", E::HIDE_CHARACTER},
            {"BGM", E::BGM},
            {"STOP_BGM", E::STOP_BGM},
            {"SE", E::SE},
            {"MESSAGE_OFF", E::MESSAGE_OFF},
            {"WAIT", E::WAIT},
            {"BACKGROUND", E::BACKGROUND},
            {"SHOW_IMAGE", E::SHOW_IMAGE},
            {"HIDE_IMAGE", E::HIDE_IMAGE},
            {"SELECT", E::SELECT},
            {"DESTINATION", E::DESTINATION},
            {"JUMP", E::JUMP},
            {"EFFECT_SHAKE", E::EFFECT_SHAKE},
            {"EFFECT_FLASH", E::EFFECT_FLASH},
            {"EFFECT_BLACK_OUT", E::EFFECT_BLACK_OUT},
            {"EFFECT_RECOVER_BLACK_OUT", E::EFFECT_RECOVER_BLACK_OUT},
            {"MAKE_CHARACTER_BLACK", E::MAKE_CHARACTER_BLACK},
            {"CLEAR_CHARACTER_BLACK", E::CLEAR_CHARACTER_BLACK},
            {"SHOW_FILTER", E::SHOW_FILTER},
            {"HIDE_FILTER", E::HIDE_FILTER},
            {"COUNTUP", E::COUNTUP},
            {"COUNTDOWN", E::COUNTDOWN},
        };
        return names;
    }
};
