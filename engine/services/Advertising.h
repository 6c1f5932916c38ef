#pragma once
#include <string>

#include "engine/services/AdvertisingListener.h"

namespace gh {

// Video advertisements by placement. A desktop has no ad network, so the one in use is the
// simulated network; the interface is what a real one offers.
class Advertising {
  public:
    virtual ~Advertising() = default;
    static Advertising& Get();

    // Answers with OnAdsInitialized; placements become ready a moment later.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    // Asks for an advertisement for the placement; OnAdsReady follows once there is one.
    virtual void Load(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) = 0;
    // Answers with OnAdsStart then OnAdsFinish, or with OnAdsError and a Failed finish when
    // nothing is ready.
    virtual void Show(const std::string& placementId) = 0;

    virtual void AddListener(AdvertisingListener* listener) = 0;
    virtual void RemoveListener(AdvertisingListener* listener) = 0;
};

}  // namespace gh
