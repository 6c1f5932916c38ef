#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/CSVToJsonRows.h"

namespace Orvo::DataUtil {

// The sheet import: a sheet's CSV text as JSON row texts, cleaned by the sheet rules.
class JsonFromGoogleSpreadSheet {
  public:
    static std::vector<std::string> GetJsonArrayFromCSV(std::string_view csv) {
        return CSVToJsonRows::Convert(csv, CSVRules::Sheet);
    }
};

}  // namespace Orvo::DataUtil
