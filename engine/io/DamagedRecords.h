#pragma once
#include <filesystem>
#include <string>

namespace gh {

// Stored records that could not be read are kept in the preference store beside the record,
// each under its own key named by the time it was found ("KEY.damaged-20260101T120000Z"), so a
// second damaged copy never replaces the first. Only the most recent kKept of one record stay;
// dropping an older one is logged. Files that cannot be read are moved aside in the same way.
class DamagedRecords {
  public:
    static constexpr int kKept = 10;

    // Keeps `text` for the record stored under `key`; returns the key it was kept under. A text
    // already kept for the record (a record left in place until mended is read at every start)
    // is not kept again: its key is returned.
    static std::string Keep(const std::string& key, const std::string& text);
    // The prefix every kept copy of `key` starts with.
    static std::string Prefix(const std::string& key) { return key + ".damaged-"; }
    // The time stamp damaged copies are named by, in UTC ("20260101T120000Z").
    static std::string UtcStamp();

    // Moves the damaged file `file` to "FILE.damaged-TIME" in its folder, numbered
    // ("FILE.damaged-TIME-1", ...) when a copy of the same second is there: never over another
    // copy. Returns the new path; empty when the file cannot be moved, with the reason in `why`.
    // Copies are never deleted: a damaged file may hold what was paid for.
    static std::filesystem::path MoveFileAside(const std::filesystem::path& file, std::string* why = nullptr);
};

}  // namespace gh
