#include "data/CSVFromGoogleSpreadSheet.h"

#include "data/SheetServiceSettings.h"

namespace Orvo::DataUtil {
namespace {
constexpr std::string_view kEditMarker = "edit#";
constexpr std::string_view kExportMarker = "export?format=csv&";
}  // namespace

bool CSVFromGoogleSpreadSheet::IsGoogleSpreadSheetUrl(std::string_view url) {
    const std::string service = SheetServiceSettings::BaseAddress() + "/spreadsheets";
    return url.find(service) != std::string_view::npos && url.find(kEditMarker) != std::string_view::npos;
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
