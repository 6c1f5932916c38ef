/*
 * Checks which reachability setting wins: forced offline over the override, and the override over
 * detection.
 */
#include "engine/io/Network.h"

#include <gtest/gtest.h>

#include "engine/core/StaticResets.h"

using gh::Network;
using gh::NetworkReachability;

TEST(Network, ForcedOfflineWinsOverTheTestOverrideAndResetRestoresDetection) {
    gh::StaticResets::RunAll();
    // Kept for comparison at the end, because the detected value depends on the machine.
    NetworkReachability detected = Network::Reachability();

    Network::SetOverride(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Network::IsReachable());
    Network::ForceOffline(true);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    Network::ForceOffline(false);
    // The override set earlier still holds once forcing ends.
    EXPECT_TRUE(Network::IsReachable());

    gh::StaticResets::RunAll();
    EXPECT_EQ(Network::Reachability(), detected);
}
