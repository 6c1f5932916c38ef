#pragma once
#include <functional>

namespace gh {

// Process-wide state (caches, the shared loader) registers how to return to its start, so each
// test and each engine start begins clean.
class StaticResets {
  public:
    static void Register(std::function<void()> reset);
    static void RunAll();
};

}  // namespace gh

#define GH_CONCAT_INNER(a, b) a##b
#define GH_CONCAT(a, b) GH_CONCAT_INNER(a, b)
// Registers a reset at static initialisation: GH_STATIC_RESET([] { cache = nullptr; });
#define GH_STATIC_RESET(fn) \
    static const bool GH_CONCAT(gh_static_reset_, __LINE__) = (::gh::StaticResets::Register(fn), true)
