#pragma once
#include <string>

namespace Orvo::DataUtil {

// The spreadsheet service's base address (scheme and host, no trailing slash), from
// settings/sheets.json in the content folder: {"baseAddress": "https://docs.google.com"}.
// Without that file the public service is assumed.
class SheetServiceSettings {
  public:
    static constexpr const char* DEFAULT_BASE_ADDRESS = "https://docs.google.com";
    static constexpr const char* SETTINGS_PATH = "settings/sheets.json";

    // Read from the content folder on first use; a malformed file throws a ContentError.
    static const std::string& BaseAddress();
    static void SetBaseAddress(std::string baseAddress);
};

}  // namespace Orvo::DataUtil
