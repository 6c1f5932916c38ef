/*
 * Converts between UTC seconds and local calendar fields through the C library's time zone rules.
 * Times pass through Split, which separates whole seconds from microseconds, before LocalTm
 * applies the zone. An override, when set, replaces the system clock in NowUtcSeconds alone; the
 * conversions work on whatever time they are given.
 */
#include "engine/core/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/StaticResets.h"

namespace gh {

namespace {
std::optional<double>& NowOverride() {
    static std::optional<double> now;
    return now;
}

GH_STATIC_RESET([] { NowOverride().reset(); });

// localtime_r need not read TZ again by itself, hence the tzset before it.
std::tm LocalTm(std::time_t seconds) {
    ::tzset();
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

// Whole seconds and microseconds, with rounding that never yields 1000000 microseconds.
std::time_t Split(double utcSeconds, int& microsecond) {
    // Floor keeps the fraction positive before 1970 too: -0.25 gives second -1 and 750000
    // microseconds.
    double whole = std::floor(utcSeconds);
    auto micros = static_cast<long long>(std::llround((utcSeconds - whole) * 1e6));
    // A fraction of 0.9999997 rounds to 1000000, which carries into the next second.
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
    ::tzset();
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    fields.tm_isdst = -1;  // let the zone rules decide
    return static_cast<double>(std::mktime(&fields)) + local.microsecond / 1e6;
}

int DeviceClock::UtcOffsetSeconds(double utcSeconds) {
    int microsecond = 0;
    // Positive east of Greenwich: 3600 for a zone one hour ahead.
    return static_cast<int>(LocalTm(Split(utcSeconds, microsecond)).tm_gmtoff);
}

void DeviceClock::SetNowOverride(std::optional<double> utcSeconds) { NowOverride() = utcSeconds; }

}  // namespace gh
