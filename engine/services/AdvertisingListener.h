#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {

// How a shown advertisement ended.
enum class ShowResult { Failed, Skipped, Finished };

template <>
struct EnumNames<ShowResult> {
    static const std::vector<std::pair<const char*, ShowResult>>& Get() {
        static const std::vector<std::pair<const char*, ShowResult>> names = {
            {"Failed", ShowResult::Failed},
            {"Skipped", ShowResult::Skipped},
            {"Finished", ShowResult::Finished}};
        return names;
    }
};

// Receives the advertising network's notices, always later on the frame loop. A listener that is
// also a component stops receiving once its object is destroyed.
class AdvertisingListener {
  public:
    virtual ~AdvertisingListener() = default;
    virtual void OnAdsInitialized() {}
    // A placement asked for with Load (or IsReady) has an advertisement ready to show.
    virtual void OnAdsReady(const std::string& placementId) { (void)placementId; }
    virtual void OnAdsError(const std::string& message) { (void)message; }
    virtual void OnAdsStart(const std::string& placementId) { (void)placementId; }
    virtual void OnAdsFinish(const std::string& placementId, ShowResult result) {
        (void)placementId;
        (void)result;
    }
};

}  // namespace gh
