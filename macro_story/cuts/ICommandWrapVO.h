#pragma once
#include <memory>
#include <string>
#include <vector>

#include "macro_story/parser/CommandHeadVO.h"
#include "macro_story/parser/CommandVO.h"

namespace Orvo::ADVGame {

// Values are shared objects: the character stage moves a character's flags from one cut's
// command into the command it keeps on stage.
using CommandValueList = std::vector<std::shared_ptr<CommandVO>>;

// One command line of a macro. Each derived value is read from the command only when its type
// matches, so a cut can ask every command for, say, its BGValue and take the first non-empty one.
class ICommandWrapVO {
  public:
    virtual ~ICommandWrapVO() = default;
    virtual const Orvo::ADVGame::CommandHeadVO& CommandHeadVO() const = 0;
    virtual CommandValueList& CommandValues() = 0;
    virtual const CommandValueList& CommandValues() const = 0;
    virtual std::string SelTagValue() const = 0;
    virtual std::string BGMValue() const = 0;
    virtual std::string BGValue() const = 0;
    virtual std::string ActionValue() const = 0;
    virtual std::string SelectTitleValue() const = 0;
    virtual std::string ImageValue() const = 0;
    virtual std::string FilterValue() const = 0;
    virtual std::string SEValue() const = 0;
    virtual std::string JumpToValue() const = 0;
};

}  // namespace Orvo::ADVGame
