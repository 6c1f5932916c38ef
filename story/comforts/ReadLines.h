#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// Line numbers as sorted, disjoint, non-touching ranges [first, last]: a scenario read from the
// top is one pair however long it is.
class ReadLineSet {
  public:
    bool Contains(int32_t line) const;
    // True when the line was not in the set before.
    bool Add(int32_t line);
    // Throws ContentError unless `ranges` is a list of [first, last] pairs as ToJson makes them.
    static ReadLineSet FromJson(const gh::Json& ranges);
    gh::Json ToJson() const;

  private:
    std::vector<std::pair<int32_t, int32_t>> ranges;
};

// Which story lines the player has read, in any run: the rows of each scenario and the cuts of
// each macro. One JSON record under its own preference key, saved whenever a line is read for
// the first time:
//   {"version":1,"scenarios":{"row:1f0c...":[[0,12],[15,15]],"cut:9a3e...":[[0,40]]}}
// A scenario is named by a fingerprint of its text, so a scenario that is rewritten counts as
// unread. A stored text that cannot be read is kept aside (DamagedRecords) and a fresh record used.
class ReadLinesRecord {
  public:
    static constexpr const char* KEY = "StoryReadLines";

    static bool IsRead(const std::string& scenario, int32_t line);
    // Marks the line read and saves the record when it was not; true in that case.
    static bool MarkRead(const std::string& scenario, int32_t line);

    // The scenario names: "row:" or "cut:" and a 64-bit FNV-1a fingerprint of the text, in hex.
    static std::string ScenarioKey(std::string_view kind, std::string_view text);

    // Forgets what was loaded, so the next call reads the preference store again.
    static void Unload();
};

}  // namespace Orvo::ADVGame
