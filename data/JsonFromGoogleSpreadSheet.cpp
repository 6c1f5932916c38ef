#include "data/JsonFromGoogleSpreadSheet.h"

namespace Orvo::DataUtil {

gh::Task<void> JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(std::string url,
                                                                               RowsCallback callBack) {
    // Built before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    gh::Task<void> fetch = CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(
        std::move(url), [callBack](std::string csv) { callBack(GetJsonArrayFromCSV(csv)); });
    co_await fetch;
}

}  // namespace Orvo::DataUtil
