/*
 * Plays the part of an ad network with timers and log lines. Initialize starts a timer, and
 * readiness, one answer for all placements, comes from that timer or from a forced value. Load,
 * IsReady and Show record the placement, and AnnounceReady tells listeners of the recorded ones
 * when readiness turns on. Every listener call goes through Notify and the ServiceQueue, so none
 * happens inside the call that caused it.
 */
#include "engine/services/SimulatedAdvertising.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/services/ServiceQueue.h"
#include "engine/time/FrameLoop.h"

namespace gh {

namespace {
GH_STATIC_RESET([] { SimulatedAdvertising::Instance().Reset(); });
}

Advertising& Advertising::Get() { return SimulatedAdvertising::Instance(); }

SimulatedAdvertising& SimulatedAdvertising::Instance() {
    static SimulatedAdvertising ads;
    return ads;
}

void SimulatedAdvertising::Reset() {
    listeners_.clear();
    placements_.clear();
    gameId_.clear();
    testMode_ = false;
    initialized_ = false;
    timedReady_ = false;
    forced_.reset();
    readyDelay = 1.0;
    showSeconds = 0.5;
    // Calls already queued carry the old number and drop out when they run, so nothing from before
    // the reset reaches listeners added after it.
    ++generation_;
}

template <class Fn>
void SimulatedAdvertising::Notify(double delay, Fn fn) {
    unsigned generation = generation_;
    ServiceQueue::After(delay, [this, generation, fn = std::move(fn)] {
        if (generation != generation_) return;
        // Listeners may leave (or be destroyed) while others are told.
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            // The loop walks a copy, so the live list is asked again before each call: a listener
            // removed by an earlier one is skipped, and one added meanwhile waits for the next
            // notice.
            bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                     [&](const Entry& x) { return x.listener == e.listener; });
            // A life that was set but now tests false belongs to a destroyed object, whose
            // listener pointer must not be used. Listeners that are not engine objects have no
            // life set and must remove themselves.
            if (!still || (e.life.IsSet() && !e.life)) continue;
            FrameLoop::Guard("ads listener", [&] { fn(*e.listener); });
        }
    });
}

void SimulatedAdvertising::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) {
        Log::Warning("ads: already initialized with game id " + gameId_);
        return;
    }
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
    Log::Info("ads: initialized (game id " + gameId + (testMode ? ", test mode)" : ")"));
    Notify(0, [](AdvertisingListener& l) { l.OnAdsInitialized(); });
    // Readiness may have been forced on before Initialize. The notice is queued after
    // OnAdsInitialized and so arrives after it.
    if (ready()) AnnounceReady();
    unsigned generation = generation_;
    ServiceQueue::After(readyDelay, [this, generation] {
        if (generation != generation_) return;
        bool was = ready();
        timedReady_ = true;
        // Announces only a real change: nothing happens here if readiness was already forced on,
        // or is forced off.
        if (!was && ready()) AnnounceReady();
    });
}

// A forced value wins over the timer: forced off with the timer elapsed is not ready. Before
// Initialize nothing is ready, even when forced on.
bool SimulatedAdvertising::ready() const { return initialized_ && forced_.value_or(timedReady_); }

void SimulatedAdvertising::SetReady(std::optional<bool> ready) {
    bool was = this->ready();
    forced_ = ready;
    Log::Info(std::string("ads: readiness ") + (!ready ? "timed" : (*ready ? "forced on" : "forced off")));
    if (!was && this->ready()) AnnounceReady();
}

void SimulatedAdvertising::AnnounceReady() {
    for (const std::string& placement : placements_)
        Notify(0, [placement](AdvertisingListener& l) { l.OnAdsReady(placement); });
}

void SimulatedAdvertising::Load(const std::string& placementId) {
    bool fresh = placements_.insert(placementId).second;
    // A placement asked for before readiness is only recorded here; AnnounceReady tells of it
    // later.
    if (fresh && ready()) Notify(0, [placementId](AdvertisingListener& l) { l.OnAdsReady(placementId); });
}

bool SimulatedAdvertising::IsReady(const std::string& placementId) {
    placements_.insert(placementId);
    return ready();
}

void SimulatedAdvertising::Show(const std::string& placementId) {
    placements_.insert(placementId);
    if (!ready()) {
        std::string message = "placement " + placementId + " is not ready";
        Log::Warning("ads: " + message);
        Notify(0, [message](AdvertisingListener& l) { l.OnAdsError(message); });
        Notify(0, [placementId](AdvertisingListener& l) { l.OnAdsFinish(placementId, ShowResult::Failed); });
        return;
    }
    Log::Info("ads: showing " + placementId);
    Notify(0, [placementId](AdvertisingListener& l) { l.OnAdsStart(placementId); });
    // Queued ahead of the finish notice with the same delay, so the log line comes first, and it
    // appears even with no listeners.
    ServiceQueue::After(showSeconds, [placementId] { Log::Info("ads: " + placementId + " finished"); });
    Notify(showSeconds,
           [placementId](AdvertisingListener& l) { l.OnAdsFinish(placementId, ShowResult::Finished); });
}

void SimulatedAdvertising::AddListener(AdvertisingListener* listener) {
    if (!listener) return;
    // Keeps each listener in the list once; adding it again moves it to the end.
    RemoveListener(listener);
    // The cast gives null for a listener that is not an engine object, which leaves life unset.
    listeners_.push_back({listener, Ref<Object>(dynamic_cast<Object*>(listener))});
}

void SimulatedAdvertising::RemoveListener(AdvertisingListener* listener) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [listener](const Entry& e) { return e.listener == listener; }),
                     listeners_.end());
}

}  // namespace gh
