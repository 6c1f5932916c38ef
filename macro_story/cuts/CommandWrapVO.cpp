/*
 * Answers typed questions about one command, such as its background file or jump target. Each
 * named getter passes a command type and a value kind to ValueOf, which checks the type before
 * FindValue searches the list. An empty answer can mean another command type, a missing value or
 * an empty one.
 */
#include "macro_story/cuts/CommandWrapVO.h"

namespace Orvo::ADVGame {

// Null entries are skipped. The pointer is borrowed from the list, so removing that entry may
// leave it dangling.
const CommandVO* CommandWrapVO::FindValue(const CommandValueList& values, CommandValueType kind) {
    for (const auto& value : values)
        if (value && value->CommandValueType() == kind) return value.get();
    return nullptr;
}

std::string CommandWrapVO::ValueOf(CommandType type, CommandValueType kind) const {
    // Several command types use FILE, so without this check the file of an SE command would also
    // read as a BGM file.
    if (commandHeadVO.CommandType() != type) return {};
    const CommandVO* value = FindValue(commandValues, kind);
    return value ? value->Value() : std::string();
}

std::string CommandWrapVO::SelTagValue() const {
    return ValueOf(CommandType::SELTAG, CommandValueType::TARGET);
}
std::string CommandWrapVO::BGMValue() const { return ValueOf(CommandType::BGM, CommandValueType::FILE); }
std::string CommandWrapVO::BGValue() const { return ValueOf(CommandType::BG, CommandValueType::FILE); }
std::string CommandWrapVO::ActionValue() const {
    return ValueOf(CommandType::ACTION, CommandValueType::VALUE);
}
std::string CommandWrapVO::SelectTitleValue() const {
    return ValueOf(CommandType::SELECT, CommandValueType::VALUE);
}
std::string CommandWrapVO::ImageValue() const {
    return ValueOf(CommandType::SHOW_IMAGE, CommandValueType::FILE);
}
std::string CommandWrapVO::FilterValue() const {
    return ValueOf(CommandType::SHOW_FILTER, CommandValueType::VALUE);
}
std::string CommandWrapVO::SEValue() const { return ValueOf(CommandType::SE, CommandValueType::FILE); }
std::string CommandWrapVO::JumpToValue() const {
    return ValueOf(CommandType::JUMPTO, CommandValueType::TARGET);
}

}  // namespace Orvo::ADVGame
