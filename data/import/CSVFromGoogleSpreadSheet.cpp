#include "data/import/CSVFromGoogleSpreadSheet.h"

#include <memory>

#include "data/import/SheetServiceSettings.h"
#include "engine/core/Log.h"
#include "engine/io/WebRequest.h"
#include "engine/task/Awaitables.h"

namespace Orvo::DataUtil {
namespace {
constexpr std::string_view kEditMarker = "edit#";
constexpr std::string_view kExportMarker = "export?format=csv&";
}  // namespace

gh::Task<void> CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(std::string url, Callback callBack) {
    // Built before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    gh::Task<void> fetch = GetCSVFromGoogleSpreadSheetUrl(std::move(url), callBack, callBack);
    co_await fetch;
}

gh::Task<void> CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(std::string url, Callback callBack,
                                                                        Callback failed) {
    if (!IsGoogleSpreadSheetUrl(url)) {
        gh::Log::Error(NOT_SHEET_URL_MESSAGE);
        co_return;
    }
    url = GetExportUrl(url);
    std::shared_ptr<gh::WebRequestOperation> request = gh::WebRequest::Get(url, gh::WebBody::SheetText);
    // A named awaiter: GCC 12 destroys temporaries of a co_await expression twice.
    auto requestDone = gh::WaitUntil([request] { return request->isDone(); });
    co_await requestDone;
    if (request->isNetworkError()) {
        gh::Log::Error(request->error());
        failed(request->error());
        co_return;
    }
    // An error page is no sheet: read as CSV, its lines would become rows of the table.
    if (request->responseCode() < 200 || request->responseCode() > 299) {
        std::string reason =
            request->error().empty() ? "HTTP " + std::to_string(request->responseCode()) : request->error();
        reason = "the sheet service answered " + reason + " for " + url;
        gh::Log::Error(reason);
        failed(reason);
        co_return;
    }
    callBack(request->text());
}

bool CSVFromGoogleSpreadSheet::IsGoogleSpreadSheetUrl(std::string_view url) {
    // The service's address must begin the text: found anywhere else (file:///x/https://…) it
    // would let another scheme or host through.
    const std::string service = SheetServiceSettings::BaseAddress() + "/spreadsheets/";
    return url.starts_with(service) && url.find(kEditMarker) != std::string_view::npos;
}

std::string CSVFromGoogleSpreadSheet::GetExportUrl(std::string_view url) {
    std::string out;
    out.reserve(url.size() + 16);
    for (size_t at; (at = url.find(kEditMarker)) != std::string_view::npos;) {
        out.append(url.substr(0, at));
        out.append(kExportMarker);
        url.remove_prefix(at + kEditMarker.size());
    }
    out.append(url);
    return out;
}

}  // namespace Orvo::DataUtil
