#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/import/CSVFromGoogleSpreadSheet.h"
#include "data/import/CSVToJsonRows.h"
#include "data/import/JsonRows.h"
#include "engine/task/Task.h"

namespace Orvo::DataUtil {

// The sheet import: a sheet's CSV text as JSON row texts, cleaned by the sheet rules, and those
// rows read into records. The routines run on a host component (see StartCorutinReferrer); each
// finishes only after the layer below it has called back.
class JsonFromGoogleSpreadSheet {
  public:
    using RowsCallback = std::function<void(std::vector<std::string>)>;
    template <class T>
    using RecordsCallback = std::function<void(std::vector<T>)>;

    // A failed fetch arrives as its one-line reason, which is a header only: the callback then
    // receives no rows. What the table may lose (see CSVToJsonRows) is logged as warnings.
    static gh::Task<void> GetJsonArrayFromGoogleSpreadSheetUrl(std::string url, RowsCallback callBack);

    // A row that cannot be read as a T ends the routine with a ContentError naming its CSV line;
    // the callback is not called.
    template <gh::HasFields T>
    static gh::Task<void> GetTeargetTypeDataFromGoogleSpreadSheetUrl(std::string url,
                                                                     RecordsCallback<T> callBack) {
        // Built before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
        gh::Task<void> fetch = GetJsonArrayFromGoogleSpreadSheetUrl(
            std::move(url), [callBack](std::vector<std::string> rows) { callBack(JsonRows::Read<T>(rows)); });
        co_await fetch;
    }

    static std::vector<std::string> GetJsonArrayFromCSV(std::string_view csv) {
        return CSVToJsonRows::Convert(csv, CSVRules::Sheet);
    }
};

}  // namespace Orvo::DataUtil
