/*
 * Keeps reset callbacks in a list and runs them in the order they were registered.
 */
#include "engine/core/StaticResets.h"

#include <vector>

namespace gh {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void StaticResets::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticResets::RunAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace gh
