#pragma once
#include <vector>

#include "macro_story/parser/PreCursorCutVO.h"

namespace Orvo::ADVGame::ParseUtil {

// The lines of one cut, in line order.
struct PreCursorCutSet {
    std::vector<PreCursorCutVO> PreCursorCuts;
};

}  // namespace Orvo::ADVGame::ParseUtil
