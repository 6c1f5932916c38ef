#pragma once
#include <functional>

namespace gh {

// Deferred replies of the simulated services. Real stores and ad networks answer later, on their
// own schedule; the simulations answer through this queue so that callers meet the same
// asynchrony. Calls run in the Update phase, on unscaled time, in the order they fell due.
class ServiceQueue {
  public:
    static void After(double seconds, std::function<void()> fn);
    // Drops every queued call (engine reset).
    static void Clear();
    static bool Empty();
};

}  // namespace gh
