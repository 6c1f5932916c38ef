/*
 * Fetches over HTTP in coroutines and passes the result to a callback. The time request takes its
 * address from TrustedTimeSettings and turns the JSON answer's `st` into a local date. After a
 * failure the coroutine simply ends, so a caller learns of it only by its callback not having run.
 */
#include "data/time/OrvoServerUtil.h"

#include "data/time/TrustedTimeSettings.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/WebRequest.h"
#include "engine/object/JsonRecord.h"

namespace Orvo::Information {

std::string OrvoServerUtil::NTP_URL() {
    const TrustedTimeSettings& s = TrustedTimeSettings::Get();
    return s.timeServiceScheme + "://" + s.timeServiceHost + "/cgi-bin/json";
}

gh::Task<void> OrvoServerUtil::GetNTPServerTime(std::function<void(gh::LocalDateTime)> callback) {
    auto request = gh::WebRequest::Get(NTP_URL(), gh::WebBody::TimeReply);
    auto op = co_await request;
    if (op->isNetworkError()) {
        gh::Log::Error(op->error());
        co_return;
    }
    NTPServerInfo info;
    try {
        gh::JsonRecord::FromJson(op->text(), info, "the time service's answer");
    } catch (const gh::ContentError& e) {
        // An HTTP error page is read like the body; it is no time, so no date is handed on.
        gh::Log::Error(e.what());
        co_return;
    }
    if (callback) callback(info.DateTime());
}

// Both parameters are taken by value, so they live in the coroutine's frame across the co_await.
// The body is handed on unparsed.
gh::Task<void> OrvoServerUtil::GetStringFromUrl(std::string url, std::function<void(std::string)> callBack) {
    auto request = gh::WebRequest::Get(url);
    auto op = co_await request;
    if (op->isNetworkError()) {
        gh::Log::Error(op->error());
        co_return;
    }
    if (callBack) callBack(op->text());
}

}  // namespace Orvo::Information
