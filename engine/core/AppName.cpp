/*
 * Keeps one process-wide name in a function-local static, created the first time it is used.
 */
#include "engine/core/AppName.h"

namespace gh {

namespace {
std::string& State() {
    static std::string name = "app";
    return name;
}
}  // namespace

void AppName::Set(std::string name) {
    if (!name.empty()) State() = std::move(name);
}

const std::string& AppName::Get() { return State(); }

}  // namespace gh
