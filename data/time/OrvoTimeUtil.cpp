/*
 * Converts between time stamps and local dates through the device clock, and writes durations in
 * seconds as display text. The duration methods share WholeMinutes and WholeHours, which drop the
 * unfinished part instead of rounding.
 */
#include "data/time/OrvoTimeUtil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// At least two digits, as the "00" pattern writes them (a sign stays in front).
std::string TwoDigits(long long value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// Cuts towards zero: 119 seconds are 1 minute and -90 seconds are -1.
long long WholeMinutes(float time) { return static_cast<long long>(std::trunc(time / 60.0)); }
long long WholeHours(float time) { return static_cast<long long>(std::trunc(time / 3600.0)); }

}  // namespace

double OrvoTimeUtil::GetTimeStampFromDataTime(const gh::LocalDateTime& dateTime) const {
    return gh::DeviceClock::FromLocal(dateTime);
}

gh::LocalDateTime OrvoTimeUtil::GetLocalDataTimeFromTimeStamp(double timeStamp) const {
    return gh::DeviceClock::ToLocal(timeStamp);
}

gh::LocalDateTime OrvoTimeUtil::GetFutureDateTime(double addTime) const {
    return gh::DeviceClock::ToLocal(gh::DeviceClock::NowUtcSeconds() + addTime);
}

// Compares calendar dates, not distance: two stamps a second apart on either side of local
// midnight give true, two stamps 20 hours apart within one day give false.
bool OrvoTimeUtil::GetAcrossTowDaysFlag(double currentTime, double targetTime) const {
    return ShortDateText(GetLocalDataTimeFromTimeStamp(currentTime)) !=
           ShortDateText(GetLocalDataTimeFromTimeStamp(targetTime));
}

int OrvoTimeUtil::FromToMinVal(float time) const { return static_cast<int>(WholeMinutes(time)); }

// Minutes are not wrapped into hours: 3725.5 seconds give "62:05".
std::string OrvoTimeUtil::FroatToMinAndSeconds(float time) const {
    auto seconds = static_cast<long long>(std::trunc(std::fmod(static_cast<double>(time), 60.0)));
    return TwoDigits(WholeMinutes(time)) + ":" + TwoDigits(seconds);
}

// The minutes left over after whole hours, without a leading zero: 3725 seconds give "2".
std::string OrvoTimeUtil::FroatToMin(float time) const { return std::to_string(WholeMinutes(time) % 60); }

// Hours do not wrap at a day: 90000 seconds give "25".
std::string OrvoTimeUtil::FroatToHour(float time) const { return std::to_string(WholeHours(time)); }

std::string OrvoTimeUtil::FroatToMinOnly(float time) const { return TwoDigits(WholeMinutes(time)) + ":00"; }

std::string OrvoTimeUtil::FroatToHourAndMinite(float time) const {
    return std::to_string(WholeHours(time)) + "<size=60>h</size>" + std::to_string(WholeMinutes(time) % 60) +
           "<size=60>m</size>";
}

// The sum is made on the UTC stamp, so the seconds count as elapsed time even where the local
// clock is shifted in between.
gh::LocalDateTime OrvoTimeUtil::AddSeconds(const gh::LocalDateTime& date, double seconds) {
    double stamp = gh::DeviceClock::FromLocal(date) + seconds;
    return gh::DeviceClock::ToLocal(std::round(stamp * 1000.0) / 1000.0);
}

std::string OrvoTimeUtil::ShortDateText(const gh::LocalDateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
    return text;
}
