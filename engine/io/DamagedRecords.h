#pragma once
#include <string>

namespace gh {

// Stored records that could not be read are kept in the preference store beside the record,
// each under its own key named by the time it was found ("KEY.damaged-20260101T120000Z"), so a
// second damaged copy never replaces the first. Only the most recent kKept of one record stay;
// dropping an older one is logged.
class DamagedRecords {
  public:
    static constexpr int kKept = 10;

    // Keeps `text` for the record stored under `key`; returns the key it was kept under.
    static std::string Keep(const std::string& key, const std::string& text);
    // The prefix every kept copy of `key` starts with.
    static std::string Prefix(const std::string& key) { return key + ".damaged-"; }
    // The time stamp damaged copies are named by, in UTC ("20260101T120000Z"); the prefs file
    // moved aside uses it too.
    static std::string UtcStamp();
};

}  // namespace gh
