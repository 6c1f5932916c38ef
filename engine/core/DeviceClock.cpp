/*
 * Converts between UTC seconds and local calendar fields and tells the current time. Moments the
 * platform's time_t can hold go through localtime_r and mktime; beyond that range the date comes
 * from day-count arithmetic, with the zone's offset taken at the nearest end. Two process-wide
 * overrides, one for the present moment and one for the range, stay unset until a setter fills
 * them, and the static reset clears both.
 */
#include "engine/core/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/StaticResets.h"

namespace gh {

namespace {
std::optional<double>& NowOverride() {
    static std::optional<double> now;
    return now;
}
std::optional<std::pair<double, double>>& RangeOverride() {
    static std::optional<std::pair<double, double>> range;
    return range;
}

// Without this, a time or range fixed by one test would carry over into the next.
GH_STATIC_RESET([] {
    NowOverride().reset();
    RangeOverride().reset();
});

double Lowest() {
    return RangeOverride() ? RangeOverride()->first
                           : static_cast<double>(std::numeric_limits<std::time_t>::min());
}
double Highest() {
    return RangeOverride() ? RangeOverride()->second
                           : static_cast<double>(std::numeric_limits<std::time_t>::max());
}
bool Representable(double seconds) { return seconds >= Lowest() && seconds <= Highest(); }

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
long long DaysFromCivil(long long y, long long m, long long d) {
    // The year is counted from March, so a leap day falls at its very end and one formula fits all
    // month lengths. For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    // Integer division truncates towards zero, so a negative z is shifted first to round down: -1
    // belongs to era -1, not 0.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March as 0, so 10 and 11 are January and February, which already belong to
    // the next calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
// Rounds down for negative values too: FloorDiv(-1, 86400) is -1, which leaves ToLocal a rest of
// 86399, or 23:59:59 of the day before.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// localtime_r is not required to read TZ again by itself, so tzset has to come first.
std::tm LocalTm(std::time_t seconds) {
    ::tzset();
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

// Whole seconds and microseconds, with rounding that never yields 1000000 microseconds.
std::time_t Split(double utcSeconds, int& microsecond) {
    // floor keeps the fraction non-negative before 1970: -0.25 splits into -1 and 750000. Rounding
    // may fill the second, as 1.9999997 does, and then carries to 2 and 0.
    double whole = std::floor(utcSeconds);
    auto micros = static_cast<long long>(std::llround((utcSeconds - whole) * 1e6));
    if (micros >= 1000000) {
        whole += 1;
        micros = 0;
    }
    microsecond = static_cast<int>(micros);
    return static_cast<std::time_t>(whole);
}
}  // namespace

double DeviceClock::NowUtcSeconds() {
    if (NowOverride()) return *NowOverride();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime DeviceClock::ToLocal(double utcSeconds) {
    LocalDateTime result;
    if (!Representable(std::floor(utcSeconds))) {
        // Same carry as in Split, but kept in a double, since this value may not fit time_t.
        double whole = std::floor(utcSeconds);
        auto micros = std::llround((utcSeconds - whole) * 1e6);
        if (micros >= 1000000) {
            whole += 1;
            micros = 0;
        }
        result.microsecond = static_cast<int>(micros);
        // The C library can only be asked about moments it can hold, hence the clamp before the
        // offset is looked up.
        auto local = static_cast<long long>(whole) + UtcOffsetSeconds(std::clamp(whole, Lowest(), Highest()));
        long long days = FloorDiv(local, 86400), rest = local - days * 86400;
        CivilFromDays(days, result.year, result.month, result.day);
        result.hour = static_cast<int>(rest / 3600);
        result.minute = static_cast<int>(rest / 60 % 60);
        result.second = static_cast<int>(rest % 60);
        return result;
    }
    std::tm local = LocalTm(Split(utcSeconds, result.microsecond));
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

double DeviceClock::FromLocal(const LocalDateTime& local) {
    // The fields as if they were UTC, months carried into years: far beyond the platform's
    // seconds, the zone's offset at the nearest end is taken off.
    long long months = static_cast<long long>(local.year) * 12 + (local.month - 1);
    // Month 13 of 2023 gives months = 24288, hence January 2024. Days and smaller fields are
    // simply added, so their excess carries by itself.
    long long asUtc =
        (DaysFromCivil(FloorDiv(months, 12), months - FloorDiv(months, 12) * 12 + 1, 1) + (local.day - 1)) *
            86400LL +
        local.hour * 3600LL + local.minute * 60LL + local.second;
    // A zone's offset is less than a day, so this margin on both sides keeps mktime's result
    // inside the range.
    const double day = 86400;
    if (!Representable(static_cast<double>(asUtc) - day) ||
        !Representable(static_cast<double>(asUtc) + day)) {
        double nearest = std::clamp(static_cast<double>(asUtc), Lowest(), Highest());
        return static_cast<double>(asUtc - UtcOffsetSeconds(nearest)) + local.microsecond / 1e6;
    }
    ::tzset();
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    fields.tm_isdst = -1;  // let the zone rules decide
    // mktime carries out-of-range fields over just as the arithmetic above does. A tm has no
    // fraction, so the microseconds are added afterwards.
    return static_cast<double>(std::mktime(&fields)) + local.microsecond / 1e6;
}

// The moment must fit time_t, because Split casts it; ToLocal and FromLocal clamp theirs before
// calling on the arithmetic path.
int DeviceClock::UtcOffsetSeconds(double utcSeconds) {
    int microsecond = 0;
    return static_cast<int>(LocalTm(Split(utcSeconds, microsecond)).tm_gmtoff);
}

void DeviceClock::SetNowOverride(std::optional<double> utcSeconds) { NowOverride() = utcSeconds; }

void DeviceClock::SetPlatformRangeForTests(std::optional<std::pair<double, double>> seconds) {
    RangeOverride() = seconds;
}

}  // namespace gh
