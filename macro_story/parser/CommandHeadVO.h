#pragma once
#include <string>

#include "macro_story/parser/CommandType.h"

namespace Orvo::ADVGame {

// The command word of a macro line. CommandValue is the character's name for CARACTER and
// empty otherwise.
class CommandHeadVO {
  public:
    CommandHeadVO() = default;
    CommandHeadVO(Orvo::ADVGame::CommandType commandType, std::string commandValue)
        : commandType(commandType), commandValue(std::move(commandValue)) {}

    Orvo::ADVGame::CommandType CommandType() const { return commandType; }
    const std::string& CommandValue() const { return commandValue; }
    void SetCommandType(Orvo::ADVGame::CommandType value) { commandType = value; }
    void SetCommandValue(std::string value) { commandValue = std::move(value); }

  private:
    Orvo::ADVGame::CommandType commandType = Orvo::ADVGame::CommandType::NONE;
    std::string commandValue;
};

}  // namespace Orvo::ADVGame
