#pragma once
#include <optional>

namespace gh {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

// Whether the device can reach a network. Detected from the interfaces, unless forced.
class Network {
  public:
    // Reachable when an up, non-loopback interface has an address; forced offline by
    // --offline (and play scripts), or set outright by tests.
    static NetworkReachability Reachability();
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }

    static void ForceOffline(bool offline);
    // Replaces detection (but not ForceOffline) until cleared with nullopt.
    static void SetOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace gh
