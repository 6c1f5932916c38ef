/*
 * Remembers which story lines have been read and stores them as one JSON preference record. The
 * first query or mark loads the stored text into a cached map from scenario name to range set;
 * later calls work on that map, and marking a new line writes the whole map back. Ranges are
 * merged as lines are added, which keeps them sorted with gaps between them, as the binary search
 * and the loading checks require.
 */
#include "story/comforts/ReadLines.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Prefs.h"

namespace Orvo::ADVGame {

bool ReadLineSet::Contains(int32_t line) const {
    auto it = std::upper_bound(ranges.begin(), ranges.end(), line,
                               [](int32_t l, const std::pair<int32_t, int32_t>& r) { return l < r.first; });
    return it != ranges.begin() && std::prev(it)->second >= line;
}

bool ReadLineSet::Add(int32_t line) {
    if (line < 0 || Contains(line)) return false;
    auto next = std::upper_bound(ranges.begin(), ranges.end(), line,
                                 [](int32_t l, const std::pair<int32_t, int32_t>& r) { return l < r.first; });
    const bool joinsBefore = next != ranges.begin() && std::prev(next)->second == line - 1;
    // `line + 1` cannot overflow: it is evaluated only when a later range exists, and that range
    // starts above `line`.
    const bool joinsAfter = next != ranges.end() && next->first == line + 1;
    // The line fills a gap of one, so two ranges become one: adding 13 to [0,12] and [14,20]
    // leaves [0,20].
    if (joinsBefore && joinsAfter) {
        std::prev(next)->second = next->second;
        ranges.erase(next);
    } else if (joinsBefore) {
        std::prev(next)->second = line;
    } else if (joinsAfter) {
        next->first = line;
    } else {
        ranges.insert(next, {line, line});
    }
    return true;
}

ReadLineSet ReadLineSet::FromJson(const gh::Json& j) {
    if (!j.is_array()) throw gh::ContentError("read lines are not a list of ranges");
    ReadLineSet set;
    // Starting at -2 lets a first range begin at 0, since 0 is greater than -2 + 1.
    int64_t previousLast = -2;
    for (const gh::Json& r : j) {
        if (!r.is_array() || r.size() != 2 || !r[0].is_number_integer() || !r[1].is_number_integer())
            throw gh::ContentError("a read range is not a pair of whole numbers: " + r.dump());
        const int64_t first = r[0].get<int64_t>(), last = r[1].get<int64_t>();
        // Checked in 64 bits before narrowing. Touching ranges are refused as well: after [0,12] a
        // range may start at 14 but not at 13.
        if (first < 0 || last < first || last > INT32_MAX || first <= previousLast + 1)
            throw gh::ContentError("read ranges out of order or overlapping at " + r.dump());
        set.ranges.emplace_back(static_cast<int32_t>(first), static_cast<int32_t>(last));
        previousLast = last;
    }
    return set;
}

gh::Json ReadLineSet::ToJson() const {
    gh::Json list = gh::Json::array();
    for (auto [first, last] : ranges) list.push_back(gh::Json::array({first, last}));
    return list;
}

namespace {

// An unset optional means nothing was loaded yet, which differs from a loaded record without
// scenarios.
struct Loaded {
    std::optional<std::map<std::string, ReadLineSet>> scenarios;
};
Loaded& State() {
    static Loaded s;
    return s;
}
GH_STATIC_RESET([] { State() = Loaded{}; });

std::map<std::string, ReadLineSet>& Scenarios() {
    auto& loaded = State().scenarios;
    if (loaded) return *loaded;
    // Set before the text is read, so an empty or damaged record also counts as loaded and is not
    // parsed again on each call.
    loaded.emplace();
    const std::string text = gh::Prefs::GetString(ReadLinesRecord::KEY, "");
    if (text.empty()) return *loaded;
    try {
        gh::Json j;
        try {
            j = gh::ParseJson(text);
        } catch (const std::exception& e) {
            throw gh::ContentError(std::string("not valid JSON: ") + e.what());
        }
        if (!j.is_object() || !j.contains("scenarios") || !j["scenarios"].is_object())
            throw gh::ContentError("no \"scenarios\" object");
        for (auto& [name, ranges] : j["scenarios"].items()) (*loaded)[name] = ReadLineSet::FromJson(ranges);
    } catch (const std::exception& e) {  // whatever is wrong with the text, it is kept
        // The copy has to be made here, because the next Save overwrites the text under the
        // original key.
        const std::string keptAs = gh::DamagedRecords::Keep(ReadLinesRecord::KEY, text);
        gh::Log::Error("The saved record could not be read and was kept under \"" + keptAs +
                       "\": " + std::string(ReadLinesRecord::KEY) + ": " + e.what());
        // One bad scenario rejects the whole record, including those already parsed.
        loaded->clear();
    }
    return *loaded;
}

void Save() {
    gh::Json scenarios = gh::Json::object();
    for (const auto& [name, set] : Scenarios()) scenarios[name] = set.ToJson();
    gh::Json record = {{"version", 1}, {"scenarios", scenarios}};
    gh::Prefs::SetString(ReadLinesRecord::KEY, record.dump());
    gh::Prefs::Save();
}

}  // namespace

bool ReadLinesRecord::IsRead(const std::string& scenario, int32_t line) {
    auto& all = Scenarios();
    auto it = all.find(scenario);
    return it != all.end() && it->second.Contains(line);
}

bool ReadLinesRecord::MarkRead(const std::string& scenario, int32_t line) {
    // Indexing creates an empty set for a scenario not seen before.
    if (!Scenarios()[scenario].Add(line)) return false;
    Save();
    return true;
}

std::string ReadLinesRecord::ScenarioKey(std::string_view kind, std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    // Unsigned bytes keep characters above 127 from being sign-extended. The constants and the
    // order of the two operations decide the stored names, so changing either makes scenarios
    // already read count as unread.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(kind) + ":" + hex;
}

void ReadLinesRecord::Unload() { State() = Loaded{}; }

}  // namespace Orvo::ADVGame
