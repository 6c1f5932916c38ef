/*
 * Keeps the reference texts by key and remembers which were looked up, so Unused can list those
 * that nothing asked for.
 */
#include "engine/object/Docs.h"

#include <map>

namespace gh {

namespace {
struct Text {
    const char* text;
    bool used = false;
};
std::map<std::string, Text, std::less<>>& Table() {
    static std::map<std::string, Text, std::less<>> table;
    return table;
}
}  // namespace

bool Docs::Add(std::initializer_list<std::pair<const char*, const char*>> entries) {
    // emplace keeps the first text of a repeated key; only the text's pointer is stored, so it
    // must outlive the table.
    for (const auto& [key, text] : entries) Table().emplace(key, Text{text});
    return true;
}

const char* Docs::Find(std::string_view key) {
    auto it = Table().find(key);
    if (it == Table().end()) return nullptr;
    it->second.used = true;
    return it->second.text;
}

std::vector<std::string> Docs::Unused() {
    std::vector<std::string> out;
    for (const auto& [key, text] : Table())
        if (!text.used) out.push_back(key);
    return out;
}

}  // namespace gh
