#pragma once
#include <string>
#include <vector>

namespace Orvo::ADVGame::ParseUtil {

// The words a macro may use for characters, costumes and faces; filled once, at first use.
class ParseCommandList {
  public:
    // The story's named characters as the message window shows them (the Character order),
    // then the narration.
    static const std::vector<std::string>& characterList();
    static const std::vector<std::string>& costumeList();
    static const std::vector<std::string>& faceList();
};

}  // namespace Orvo::ADVGame::ParseUtil
