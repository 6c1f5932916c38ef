#pragma once
#include <functional>

namespace gh {

// Work finished on another thread (a download, a datagram) comes back to the frame loop here.
// Posted functions run at the start of the Tasks phase, in posting order.
class MainThread {
  public:
    static void Post(std::function<void()> fn);
    static void Drain();
    static void Reset();
};

}  // namespace gh
