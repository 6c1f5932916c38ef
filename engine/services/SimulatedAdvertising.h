#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/services/Advertising.h"

namespace gh {

// The ad network on a desktop: every placement becomes ready `readyDelay` seconds after
// Initialize, unless readiness is forced (debug panel, play scripts, tests); an advertisement
// "plays" for `showSeconds` and finishes watched.
class SimulatedAdvertising : public Advertising {
  public:
    static SimulatedAdvertising& Instance();

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placementId) override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;
    void AddListener(AdvertisingListener* listener) override;
    void RemoveListener(AdvertisingListener* listener) override;

    // Forces every placement ready or not ready; nullopt returns to the timed default.
    void SetReady(std::optional<bool> ready);
    bool ready() const;
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    double readyDelay = 1.0;
    double showSeconds = 0.5;

    void Reset();

  private:
    struct Entry {
        AdvertisingListener* listener;
        Ref<Object> life;  // set when the listener is an engine object
    };
    template <class Fn>
    void Notify(double delay, Fn fn);
    void AnnounceReady();

    std::vector<Entry> listeners_;
    std::set<std::string> placements_;  // asked for, announced when they become ready
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    bool timedReady_ = false;
    std::optional<bool> forced_;
    unsigned generation_ = 0;
};

}  // namespace gh
