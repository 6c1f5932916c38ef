#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/import/CSVToJsonRows.h"
#include "data/import/JsonRows.h"

namespace Orvo::UISystem {

// The run-time converter for CSV tables shipped with the game: the same row rule as the sheet
// import, without its cleaning, so quotes, CR and LF inside lines stay as they are.
class CSVParser {
  public:
    static std::vector<std::string> GetJsonArrayFromCSV(std::string_view csv) {
        return DataUtil::CSVToJsonRows::Convert(csv, DataUtil::CSVRules::Local);
    }

    template <gh::HasFields T>
    static std::vector<T> GetTeargetTypeDataFromLocalCSV(std::string_view csv) {
        return DataUtil::JsonRows::Read<T>(GetJsonArrayFromCSV(csv));
    }
};

}  // namespace Orvo::UISystem
