#include "data/JsonFromGoogleSpreadSheet.h"

#include "engine/core/Log.h"

namespace Orvo::DataUtil {

gh::Task<void> JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(std::string url,
                                                                               RowsCallback callBack) {
    // Built before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    gh::Task<void> fetch =
        CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(std::move(url), [callBack](std::string csv) {
            std::vector<std::string> warnings;
            std::vector<std::string> rows = CSVToJsonRows::Convert(csv, CSVRules::Sheet, &warnings);
            for (const auto& warning : warnings) gh::Log::Warning("sheet: " + warning);
            callBack(std::move(rows));
        });
    co_await fetch;
}

}  // namespace Orvo::DataUtil
