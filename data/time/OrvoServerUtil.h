#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DeviceClock.h"
#include "engine/object/Fields.h"
#include "engine/task/Task.h"

namespace Orvo::Information {

// The time from an HTTP time service that answers in JSON. Routines for the frame loop.
class OrvoServerUtil {
  public:
    // The answer of the time service; only `st` (seconds since 1970, UTC) is used.
    struct NTPServerInfo {
        std::string id;
        double it = 0;
        double st = 0;
        int32_t leap = 0;
        int64_t next = 0;
        int32_t step = 0;

        double TimeStamp() const { return st; }
        gh::LocalDateTime DateTime() const { return gh::DeviceClock::ToLocal(st); }

        static void Fields(gh::FieldSet<NTPServerInfo>& f) {
            f("id", &NTPServerInfo::id);
            f("it", &NTPServerInfo::it);
            f("st", &NTPServerInfo::st);
            f("leap", &NTPServerInfo::leap);
            f("next", &NTPServerInfo::next);
            f("step", &NTPServerInfo::step);
        }
    };

    // The service's JSON address: the settings' scheme and host, path "/cgi-bin/json".
    static std::string NTP_URL();

    // A transport failure is logged as an error and the callback is not called; an answer that
    // is not a time record is logged the same way.
    static gh::Task<void> GetNTPServerTime(std::function<void(gh::LocalDateTime)> callback);
    static gh::Task<void> GetStringFromUrl(std::string url, std::function<void(std::string)> callBack);
};

}  // namespace Orvo::Information
