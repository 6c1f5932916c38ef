#pragma once
#include <optional>
#include <utility>

namespace gh {

// A date and time on the device's wall clock, in its local zone.
struct LocalDateTime {
    int year = 1, month = 1, day = 1;  // month and day from 1
    int hour = 0, minute = 0, second = 0;
    int microsecond = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// The device clock. Local time follows the TZ variable (read again at each conversion), so
// tests can fix a zone with setenv("TZ", ...).
class DeviceClock {
  public:
    // Seconds since 1970-01-01 00:00:00 UTC, with fraction.
    static double NowUtcSeconds();
    static LocalDateTime NowLocal() { return ToLocal(NowUtcSeconds()); }

    static LocalDateTime ToLocal(double utcSeconds);
    // The inverse of ToLocal. Fields out of range carry over (month 13 is January of the next
    // year); a local time that occurs twice at a clock change resolves to one of them.
    static double FromLocal(const LocalDateTime& local);
    // Local time minus UTC at that moment, in seconds.
    static int UtcOffsetSeconds(double utcSeconds);

    // Tests fix "now"; nullopt returns to the real clock.
    static void SetNowOverride(std::optional<double> utcSeconds);
    // Where the C library's seconds end: a 32-bit time_t (a browser build's) holds only 1901 to
    // 2038, and dates beyond are converted without it (the zone's offset taken at the nearest end).
    // Tests narrow the range to play such a platform; nullopt returns to time_t's own.
    static void SetPlatformRangeForTests(std::optional<std::pair<double, double>> seconds);
};

}  // namespace gh
