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
    // fetched and the callback receives the body, whatever the status; on a transport failure it
    // receives the request's error text instead, which is also logged.
    static gh::Task<void> GetCSVFromGoogleSpreadSheetUrl(std::string url, Callback callBack);

    // An editing address of one sheet: it holds the service's base address followed by
    // "/spreadsheets", and the marker "edit#".
    static bool IsGoogleSpreadSheetUrl(std::string_view url);
    // The CSV export address: every "edit#" becomes "export?format=csv&".
    static std::string GetExportUrl(std::string_view url);
};

}  // namespace Orvo::DataUtil
