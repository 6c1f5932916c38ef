#include "data/import/SheetImportHost.h"

#include "data/import/CSVFromGoogleSpreadSheet.h"
#include "data/import/JsonFromGoogleSpreadSheet.h"
#include "data/import/StartCorutinReferrer.h"
#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/task/Task.h"

namespace Orvo::DataUtil {

namespace {

gh::Task<void> Hosted(gh::Ref<gh::GameObject> host, gh::Task<void> fetch) {
    try {
        co_await fetch;
    } catch (...) {
        gh::Destroy(host.get());
        throw;
    }
    gh::Destroy(host.get());
}

}  // namespace

void SheetImportHost::LogWarnings(const std::string& sheet, const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) gh::Log::Warning(sheet + ": " + warning);
}

void SheetImportHost::Start(const std::string& url, RowsCallback onRows) {
    auto* host = gh::GameObject::Create("StartCorutinReferrer")->AddComponent<StartCorutinReferrer>();
    gh::Task<void> fetch = JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
        url, [onRows = std::move(onRows)](std::vector<std::string> rows) { onRows(rows); });
    host->StartCoroutine(Hosted(host->gameObject(), std::move(fetch)));
}

gh::Ref<gh::GameObject> SheetImportHost::StartCsv(const std::string& url, TextCallback onCsv,
                                                  TextCallback onFailure) {
    auto* host = gh::GameObject::Create("StartCorutinReferrer")->AddComponent<StartCorutinReferrer>();
    gh::Task<void> fetch =
        CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(url, std::move(onCsv), std::move(onFailure));
    host->StartCoroutine(Hosted(host->gameObject(), std::move(fetch)));
    return host->gameObject();
}

}  // namespace Orvo::DataUtil
