#include "tools/ToolCommands.h"

#include <algorithm>
#include <map>

namespace tool {
namespace {
std::map<std::string, ToolCommand>& Table() {
    static std::map<std::string, ToolCommand> table;
    return table;
}
}  // namespace

bool ToolCommands::Register(const ToolCommand& command) {
    return Table().emplace(command.name, command).second;
}

const ToolCommand* ToolCommands::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<ToolCommand> ToolCommands::All() {
    std::vector<ToolCommand> out;
    for (auto& [name, command] : Table()) out.push_back(command);
    return out;
}

}  // namespace tool
