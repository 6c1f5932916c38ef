#include "data/SheetImportHost.h"

#include "data/JsonFromGoogleSpreadSheet.h"
#include "data/StartCorutinReferrer.h"
#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/task/Task.h"

namespace Orvo::DataUtil {

namespace {

gh::Task<void> Fetch(gh::Ref<gh::GameObject> host, std::string url, SheetImportHost::RowsCallback onRows) {
    gh::Task<void> fetch = JsonFromGoogleSpreadSheet::GetJsonArrayFromGoogleSpreadSheetUrl(
        std::move(url), [onRows](std::vector<std::string> rows) { onRows(rows); });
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
    host->StartCoroutine(Fetch(host->gameObject(), url, std::move(onRows)));
}

}  // namespace Orvo::DataUtil
