/*
 * Keeps one process-wide list of messages about names claimed more than once. Registries add to it
 * as clashes occur, and a start-up check can read it line by line or as one text.
 */
#include "engine/core/Registrations.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace gh::Registrations {

namespace {
// Registration runs during static initialisation: a function-local list is built on first use,
// whatever order the translation units start in.
std::vector<std::string>& List() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

// The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
// type name is used instead.
std::string TypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

void NoteDuplicate(const char* kind, const std::string& name, std::type_index kept, std::type_index refused) {
    std::string line = std::string(kind) + " \"" + name + "\" is registered ";
    // Equal types mean one class registered the name twice, so naming it once is enough.
    if (kept == refused)
        line += "twice by " + TypeName(kept);
    else
        line += "by both " + TypeName(kept) + " and " + TypeName(refused);
    List().push_back(std::move(line));
}

const std::vector<std::string>& Duplicates() { return List(); }

std::string Report() {
    std::string out;
    // Line breaks go between entries only, so an empty result means no clash.
    for (const auto& line : List()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

void Forget() { List().clear(); }

}  // namespace gh::Registrations
