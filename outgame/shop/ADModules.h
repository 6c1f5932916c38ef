/*
 * Declares a component that is also the advertising service's listener, so the service can call
 * back into it directly. The component keeps no readiness flag of its own.
 */
#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/services/AdvertisingListener.h"

namespace Orvo::OuteGame {

// Starts the advertising service once and reports whether its reward placement is ready.
class ADModules : public gh::Component, public gh::AdvertisingListener {
  public:
    // Start loads this placement and RewardAdsReady queries it, so both have to use the same name.
    static constexpr const char* REWARD_PLACEMENT = "rewardedVideo";

    std::string androidGameID;
    std::string iOSGameID;

    bool RewardAdsReady() const;

    void Start() override;
    void OnDestroy() override;

    void OnAdsReady(const std::string& placementId) override;
    void OnAdsError(const std::string& message) override;
    void OnAdsStart(const std::string& placementId) override;
    void OnAdsFinish(const std::string& placementId, gh::ShowResult result) override;

    // The keys through which the component's data supplies the ids; Start reads androidGameID, so
    // it must be filled before then.
    static void Fields(gh::FieldSet<ADModules>& f) {
        f("androidGameID", &ADModules::androidGameID);
        f("iOSGameID", &ADModules::iOSGameID);
    }
};

}  // namespace Orvo::OuteGame
