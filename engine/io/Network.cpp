/*
 * Tells whether a network can be reached, asking three sources in a fixed order: the forced
 * offline flag, the override, then detection. All three share one NetworkState, where a detected
 * answer is kept for up to a second.
 */
#include "engine/io/Network.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>

#include "engine/core/StaticResets.h"

namespace gh {

namespace {
struct NetworkState {
    bool forcedOffline = false;
    std::optional<NetworkReachability> override;
    std::optional<NetworkReachability> detected;
    std::chrono::steady_clock::time_point detectedAt;
};
NetworkState& State() {
    static NetworkState s;
    return s;
}

// Drops the cached answer along with the forced settings, so the next detection scans again.
GH_STATIC_RESET([] { State() = NetworkState{}; });

#ifdef __EMSCRIPTEN__
// A page has no interfaces to look at; the browser says whether it is online.
EM_JS(int, gh_web_online, (), { return navigator.onLine ? 1 : 0; });
bool HasUpInterface() { return gh_web_online() != 0; }
#else
// A failed listing counts as no interface.
bool HasUpInterface() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
        // An entry may come without an address, and its family could not be read.
        if (!it->ifa_addr) continue;
        int family = it->ifa_addr->sa_family;
        found = (it->ifa_flags & IFF_UP) && !(it->ifa_flags & IFF_LOOPBACK) &&
                (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return found;
}
#endif

// Game code asks several times a frame; the interfaces are scanned at most once a second.
NetworkReachability Detected() {
    auto& s = State();
    auto now = std::chrono::steady_clock::now();
    // An answer 0.9 seconds old is reused; one 1.1 seconds old is detected again.
    if (!s.detected || now - s.detectedAt > std::chrono::seconds(1)) {
        s.detected = HasUpInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                      : NetworkReachability::NotReachable;
        s.detectedAt = now;
    }
    return *s.detected;
}
}  // namespace

NetworkReachability Network::Reachability() {
    auto& s = State();
    if (s.forcedOffline) return NetworkReachability::NotReachable;
    if (s.override) return *s.override;
    return Detected();
}

// Leaves the override in place, so it applies again once forcing ends.
void Network::ForceOffline(bool offline) { State().forcedOffline = offline; }
void Network::SetOverride(std::optional<NetworkReachability> reachability) {
    State().override = reachability;
}

}  // namespace gh
