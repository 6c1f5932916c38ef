/*
 * Pairs a value word's kind with its text in one mutable object, which command lists hold by
 * shared pointer, so a setter call shows in every list that shares it.
 */
#pragma once
#include <string>

#include "macro_story/parser/CommandValueType.h"

namespace Orvo::ADVGame {

// One value word of a macro command; Value is empty for flags.
class CommandVO {
  public:
    CommandVO() = default;
    CommandVO(Orvo::ADVGame::CommandValueType commandValueType, std::string value)
        : commandValueType(commandValueType), value(std::move(value)) {}

    // Inside the class this getter hides the enum of the same name, so the type must be written
    // qualified.
    Orvo::ADVGame::CommandValueType CommandValueType() const { return commandValueType; }
    const std::string& Value() const { return value; }
    void SetCommandValueType(Orvo::ADVGame::CommandValueType type) { commandValueType = type; }
    void SetValue(std::string text) { value = std::move(text); }

  private:
    Orvo::ADVGame::CommandValueType commandValueType = Orvo::ADVGame::CommandValueType::NONE;
    std::string value;
};

}  // namespace Orvo::ADVGame
