#pragma once
#include <string>
#include <string_view>

namespace Orvo::DataUtil {

// Fetches one sheet of the spreadsheet service as CSV text.
class CSVFromGoogleSpreadSheet {
  public:
    static constexpr const char* NOT_SHEET_URL_MESSAGE = "GoogleSpreadSheetのurlではないっぽい";

    // An editing address of one sheet: it holds the service's base address followed by
    // "/spreadsheets", and the marker "edit#".
    static bool IsGoogleSpreadSheetUrl(std::string_view url);
    // The CSV export address: every "edit#" becomes "export?format=csv&".
    static std::string GetExportUrl(std::string_view url);
};

}  // namespace Orvo::DataUtil
