#pragma once

namespace Orvo::ADVGame::ParseUtil {

// The characters that give a macro text its shape.
struct MacroParseData {
    static constexpr const char* EMPTY_WORD = "";
    // LF alone: a CR before it stays part of the line.
    static constexpr const char* NEW_LINE_STRING = "\n";
    static constexpr const char* COMMAND_START_WORD = "[";
    static constexpr const char* COMMAND_END_WORD = "]";
    // Words of a command line are split at a space and at an ideographic space.
    static constexpr const char* COMMAND_SPLIT_WORD = " \u3000";
    static constexpr const char* CHARACTER_NAME_START_WORD = "【";
    static constexpr const char* CHARACTER_NAME_END_WORD = "】";
    static constexpr const char* COMMENT_START_WORD = ";";
};

}  // namespace Orvo::ADVGame::ParseUtil
