#pragma once
// Short texts for the generated reference (glassharbor-tool reference): what a component, a data
// asset, a record, one of their fields or an enumerator is for, written next to its declaration:
//   GH_DOCS({"GameEvent", "A room's event: ..."},
//           {"GameEvent.EventType", "What the event does."},
//           {"EventType.フラグイベント", "Sets the flag EventName to EventFlag."});
// A key is a registered name or a C++ type's name without its namespaces, then ".field" or
// ".enumerator". The reference refuses a key that names nothing, so a text cannot outlive its field.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/StaticResets.h"

namespace gh {

class Docs {
  public:
    static bool Add(std::initializer_list<std::pair<const char*, const char*>> entries);
    // The text under `key`, or nullptr; marks the key as used.
    static const char* Find(std::string_view key);
    // The keys never found since the start, in name order.
    static std::vector<std::string> Unused();
};

}  // namespace gh

#define GH_DOCS(...) static const bool GH_CONCAT(gh_docs_added_, __LINE__) = ::gh::Docs::Add({__VA_ARGS__})
