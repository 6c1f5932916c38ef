#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/task/Task.h"

namespace Orvo::DataUtil {

// Fetches one sheet of the spreadsheet service as CSV text.
class CSVFromGoogleSpreadSheet {
  public:
    static constexpr const char* NOT_SHEET_URL_MESSAGE = "GoogleSpreadSheetのurlではないっぽい";

    using Callback = std::function<void(std::string)>;

    // Run it on a host component (StartCoroutine). An address that is not a sheet's editing
    // address is logged and ends the routine without a call back. Otherwise the export address is
    // fetched and the callback receives the body of a 2xx answer. A failed fetch (no connection,
    // an answer past the cap of a sheet text, WebBody::SheetText, or an HTTP status outside 2xx)
    // is logged as an error and the callback receives that same one-line reason instead, which
    // converts to a sheet without rows, so the stores keep the rows they had.
    static gh::Task<void> GetCSVFromGoogleSpreadSheetUrl(std::string url, Callback callBack);
    // The same, with the reason of a failed fetch handed to `failed` rather than to `callBack`.
    static gh::Task<void> GetCSVFromGoogleSpreadSheetUrl(std::string url, Callback callBack, Callback failed);

    // An editing address of one sheet: it starts with the service's base address followed by
    // "/spreadsheets/", and holds the marker "edit#".
    static bool IsGoogleSpreadSheetUrl(std::string_view url);
    // The CSV export address: every "edit#" becomes "export?format=csv&".
    static std::string GetExportUrl(std::string_view url);
};

}  // namespace Orvo::DataUtil
