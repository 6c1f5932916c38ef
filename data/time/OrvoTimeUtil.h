#pragma once
#include <string>

#include "engine/core/DeviceClock.h"

// Time arithmetic of the economy. Time stamps are seconds since 1970-01-01 00:00:00 UTC, with
// fraction; dates are local to the device's zone (the TZ rules of the C library).
class OrvoTimeUtil {
  public:
    gh::LocalDateTime NowDataTime() const { return gh::DeviceClock::NowLocal(); }
    double CurrentTimeStamp() const { return gh::DeviceClock::NowUtcSeconds(); }

    double GetTimeStampFromDataTime(const gh::LocalDateTime& dateTime) const;
    gh::LocalDateTime GetLocalDataTimeFromTimeStamp(double timeStamp) const;
    double MinToSeconds(double min) const { return min * 60.0; }
    gh::LocalDateTime GetFutureDateTime(double addTime) const;
    // The two time stamps fall on different local calendar days.
    bool GetAcrossTowDaysFlag(double currentTime, double targetTime) const;

    int FromToMinVal(float time) const;
    std::string FroatToMinAndSeconds(float time) const;
    std::string FroatToMinLowerFigureCuted(float time) const { return FroatToMinAndSeconds(time); }
    std::string FroatToMin(float time) const;
    std::string FroatToHour(float time) const;
    std::string FroatToMinOnly(float time) const;
    std::string FroatToHourAndMinite(float time) const;

    // A local date plus seconds, rounded to whole milliseconds.
    static gh::LocalDateTime AddSeconds(const gh::LocalDateTime& date, double seconds);
    // The local calendar date as "yyyy/MM/dd": equal texts are the same day.
    static std::string ShortDateText(const gh::LocalDateTime& date);
};
