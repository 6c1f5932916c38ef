/*
 * Chains the CSV fetch to the conversion: a callback handed to the fetch converts the text, logs
 * the warnings and only then passes the rows on, so a conversion that throws never reaches the
 * caller's callback.
 */
#include "data/import/JsonFromGoogleSpreadSheet.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace Orvo::DataUtil {

gh::Task<void> JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(std::string url,
                                                                               RowsCallback callBack) {
    // Built before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
    std::string sheet = url;
    gh::Task<void> fetch = CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(
        std::move(url), [callBack, sheet](std::string csv) {
            std::vector<std::string> warnings;
            std::vector<std::string> rows;
            try {
                rows = CSVToJsonRows::Convert(csv, CSVRules::Sheet, &warnings);
            } catch (const gh::ContentError& e) {
                // Convert names only the line and column; the address added here tells which sheet
                // they belong to.
                throw gh::ContentError("the sheet " + sheet + ": " + e.what());
            }
            for (const auto& warning : warnings) gh::Log::Warning("sheet: " + warning);
            callBack(std::move(rows));
        });
    co_await fetch;
}

}  // namespace Orvo::DataUtil
