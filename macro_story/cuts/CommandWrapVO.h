/*
 * Holds one command as a head, which gives its type, and a list of values, which give its details.
 * The named getters read both, while FindValue works on a list alone and serves callers that do
 * not care about the type.
 */
#pragma once
#include "macro_story/cuts/ICommandWrapVO.h"

namespace Orvo::ADVGame {

class CommandWrapVO : public ICommandWrapVO {
  public:
    CommandWrapVO(Orvo::ADVGame::CommandHeadVO commandHeadVO, CommandValueList commandValues)
        : commandHeadVO(std::move(commandHeadVO)), commandValues(std::move(commandValues)) {}

    const Orvo::ADVGame::CommandHeadVO& CommandHeadVO() const override { return commandHeadVO; }
    // Gives the live list for editing; CharacterVO adds and removes values through it, and later
    // getters see the result.
    CommandValueList& CommandValues() override { return commandValues; }
    const CommandValueList& CommandValues() const override { return commandValues; }
    std::string SelTagValue() const override;
    std::string BGMValue() const override;
    std::string BGValue() const override;
    std::string ActionValue() const override;
    std::string SelectTitleValue() const override;
    std::string ImageValue() const override;
    std::string FilterValue() const override;
    std::string SEValue() const override;
    std::string JumpToValue() const override;

    // The first value of this kind, or null.
    static const CommandVO* FindValue(const CommandValueList& values, CommandValueType kind);

  private:
    // The first value of `kind` when the command is of type `type`; empty otherwise.
    std::string ValueOf(CommandType type, CommandValueType kind) const;

    // The type is written with its namespace because the method of the same name hides it inside
    // the class.
    Orvo::ADVGame::CommandHeadVO commandHeadVO;
    CommandValueList commandValues;
};

}  // namespace Orvo::ADVGame
