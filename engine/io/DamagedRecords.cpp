#include "engine/io/DamagedRecords.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace gh {

std::string DamagedRecords::UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

namespace {

// Kept copies sort by their stamp, then by the number added when one second held several.
struct KeptName {
    std::string stamp;
    long long number = 0;
    std::string key;
    // Fixed-width stamps sort as text in time order; numbers compare as integers, so "-10" comes
    // after "-2".
    bool operator<(const KeptName& o) const { return std::tie(stamp, number) < std::tie(o.stamp, o.number); }
};

std::vector<KeptName> KeptCopies(const std::string& prefix) {
    std::vector<KeptName> kept;
    for (const std::string& key : Prefs::Keys()) {
        if (!key.starts_with(prefix)) continue;
        std::string rest = key.substr(prefix.size());
        KeptName name{rest, 0, key};
        if (auto dash = rest.find('-'); dash != std::string::npos) {
            name.stamp = rest.substr(0, dash);
            std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), name.number);
        }
        kept.push_back(std::move(name));
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}
}  // namespace

std::string DamagedRecords::Keep(const std::string& key, const std::string& text) {
    std::string stamp = UtcStamp();
    // Numbered past every copy of the same second, so a name freed by dropping is not reused.
    long long number = -1;
    for (const auto& copy : KeptCopies(Prefix(key))) {
        if (Prefs::GetString(copy.key) == text) return copy.key;
        if (copy.stamp == stamp) number = std::max(number, copy.number);
    }
    std::string target = Prefix(key) + stamp;
    if (number >= 0) target += "-" + std::to_string(number + 1);
    Prefs::SetString(target, text);
    auto kept = KeptCopies(Prefix(key));
    for (size_t i = 0; i + kKept < kept.size(); ++i) {
        Prefs::DeleteKey(kept[i].key);
        Log::Warning("dropped the oldest kept damaged copy " + kept[i].key + " of " + key +
                     " (only the last " + std::to_string(kKept) + " are kept)");
    }
    return target;
}

std::filesystem::path DamagedRecords::MoveFileAside(const std::filesystem::path& file, std::string* why) {
    const std::string stem = file.string() + ".damaged-" + UtcStamp();
    // Enough for any number of damages within one second; the bound only ends a hopeless loop.
    constexpr int kNumbers = 1000;
    int error = 0;
    for (int n = 0; n < kNumbers; ++n) {
        const std::string target = n == 0 ? stem : stem + "-" + std::to_string(n);
#ifndef __EMSCRIPTEN__
        // Claims the name only if it is free, in one step: no check-then-rename window.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        error = errno;
        if (error == EEXIST) continue;
        if (error != EINVAL && error != ENOSYS) break;
#endif
        // A file system without the exclusive rename: the name checked just before.
        std::error_code ec;
        if (std::filesystem::exists(target, ec) || ec) {
            error = EEXIST;
            continue;
        }
        if (std::rename(file.c_str(), target.c_str()) == 0) return target;
        error = errno;
        break;
    }
    if (why) *why = std::strerror(error);
    return {};
}

}  // namespace gh
