#pragma once
#include <memory>
#include <string>

#include "macro_story/cuts/CommandWrapVO.h"
#include "macro_story/parser/ADVLineType.h"

namespace Orvo::ADVGame::ParseUtil {

// One classified line: the speaker for NAME, the whole line for TEXT, the command for COMMAND.
struct PreCursorCutVO {
    PreCursorCutVO() = default;
    PreCursorCutVO(ADVLineType type, std::string stringValue, std::shared_ptr<CommandWrapVO> command)
        : Type(type), StringValue(std::move(stringValue)), Command(std::move(command)) {}

    ADVLineType Type = ADVLineType::NONE;
    std::string StringValue;
    std::shared_ptr<CommandWrapVO> Command;
};

}  // namespace Orvo::ADVGame::ParseUtil
