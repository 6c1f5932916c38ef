// import ASSET [--csv FILE] [--content DIR]: re-imports a data asset from its sheet (or a local
// CSV file) and rewrites the asset file.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "data/CSVFromGoogleSpreadSheet.h"
#include "data/ISheetImportable.h"
#include "data/JsonFromGoogleSpreadSheet.h"
#include "data/StartCorutinReferrer.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

using Orvo::DataUtil::CSVFromGoogleSpreadSheet;
using Orvo::DataUtil::ISheetImportable;
using Orvo::DataUtil::SheetImportSummary;

constexpr double kFetchTimeoutSeconds = 60;

struct ImportArgs {
    std::string asset;  // content path without extension: "assets/ItemCatalogue"
    std::string csvFile;
    std::string content = "content";
};

ImportArgs ParseArgs(const std::vector<std::string>& args) {
    ImportArgs out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--csv" || arg == "--content") {
            if (i + 1 == args.size()) throw ToolError(arg + " needs a value");
            (arg == "--csv" ? out.csvFile : out.content) = args[++i];
        } else if (arg.starts_with("-")) {
            throw ToolError("unknown option \"" + arg + "\"");
        } else if (out.asset.empty()) {
            out.asset = arg;
        } else {
            throw ToolError("more than one ASSET given");
        }
    }
    if (out.asset.empty())
        throw ToolError("no ASSET given (usage: import ASSET [--csv FILE] [--content DIR])");
    // Authors often name the file; the content path has no extension.
    if (out.asset.ends_with(".json")) out.asset.resize(out.asset.size() - 5);
    return out;
}

void Progress(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::shared_ptr<gh::DataAsset> LoadAsset(const std::string& path) {
    bool exists = false;
    try {
        exists = gh::ContentPath::Exists(path + ".json");
    } catch (const gh::ContentError& e) {
        throw ToolError(std::string("bad ASSET: ") + e.what());
    }
    if (!exists)
        throw ToolError("unknown asset \"" + path + "\": there is no " +
                        (gh::ContentPath::Root() / (path + ".json")).string());
    try {
        return gh::Assets::LoadAny(path);
    } catch (const gh::ContentError& e) {
        throw ToolError(std::string("cannot load the asset: ") + e.what());
    }
}

std::string TypeName(const gh::DataAsset& asset) {
    const gh::DataAssetType* type = gh::Assets::FindType(std::type_index(typeid(asset)));
    return type ? type->name : "data asset";
}

std::string ReadCsvFile(const std::string& file) {
    std::string csv;
    try {
        csv = gh::Folders::ReadFile(file);
    } catch (const std::exception& e) {
        throw ToolError(std::string("cannot read the CSV file: ") + e.what());
    }
    // Editors that save bare LF would turn the whole table into a header: nothing would import.
    if (csv.find("\r\n") == std::string::npos && csv.find('\n') != std::string::npos)
        throw ToolError(file +
                        " has no CR LF line breaks, so the sheet rules read it as a header only; "
                        "save it with CR LF line ends");
    Progress("fetch: read " + file + " (" + std::to_string(csv.size()) + " bytes)");
    // Saved files end in a line break, the service's export does not: read by the rules, that last
    // break would add a row of empty cells (a nameless item with id 0) to the asset.
    if (csv.ends_with("\r\n")) csv.resize(csv.size() - 2);
    return csv;
}

// Keeps the engine's log off the console while the fetch runs: its failures are reported once,
// as the command's reason.
class QuietLog {
  public:
    QuietLog() { gh::Log::SetConsoleEnabled(false); }
    ~QuietLog() { gh::Log::SetConsoleEnabled(true); }
};

// The sheet's CSV text through the sheet routine, on a headless frame loop: the web request
// completes on a worker and is handed back to the loop.
std::string FetchSheet(const std::string& asset, const std::string& url) {
    if (url.empty())
        throw ToolError(asset +
                        " has no sheet address; set it in its file or import a local file with --csv FILE");
    if (!CSVFromGoogleSpreadSheet::IsGoogleSpreadSheetUrl(url))
        throw ToolError(std::string(CSVFromGoogleSpreadSheet::NOT_SHEET_URL_MESSAGE) + ": \"" + url +
                        "\" is not an editing address (with \"edit#\") of the sheet service");

    QuietLog quiet;
    const size_t logStart = gh::Log::Lines().size();
    auto* host = gh::GameObject::Create("StartCorutinReferrer")->AddComponent<StartCorutinReferrer>();
    gh::Ref<gh::GameObject> temporary = host->gameObject();
    std::optional<std::string> csv;
    host->StartCoroutine(
        CSVFromGoogleSpreadSheet::GetCSVFromGoogleSpreadSheetUrl(url, [&csv, temporary](std::string text) {
            csv = std::move(text);
            gh::Destroy(temporary.get());
        }));
    gh::RealClock clock;
    while (!csv && clock.Now() < kFetchTimeoutSeconds) {
        gh::FrameLoop::RunFrame(clock);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!csv) {
        if (temporary) gh::World::Get().DestroyImmediate(temporary.get());
        throw ToolError("the sheet service did not answer within " +
                        std::to_string(static_cast<int>(kFetchTimeoutSeconds)) + " seconds");
    }
    // A transport failure reaches the callback as the request's error text, logged as an error
    // just before; read as CSV it would be an empty sheet.
    const auto& lines = gh::Log::Lines();
    for (size_t i = logStart; i < lines.size(); ++i)
        if (lines[i].level == gh::LogLevel::Error && lines[i].text == *csv)
            throw ToolError("cannot fetch the sheet: " + *csv);
    Progress("fetch: " + CSVFromGoogleSpreadSheet::GetExportUrl(url) + " (" + std::to_string(csv->size()) +
             " bytes)");
    return std::move(*csv);
}

std::string Plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

int RunImport(const std::vector<std::string>& argList) {
    const ImportArgs args = ParseArgs(argList);
    std::error_code ec;
    if (!std::filesystem::is_directory(args.content, ec))
        throw ToolError("the content folder " + args.content + " does not exist");
    gh::ContentPath::SetRoot(args.content);

    std::shared_ptr<gh::DataAsset> asset = LoadAsset(args.asset);
    auto* importable = dynamic_cast<ISheetImportable*>(asset.get());
    if (!importable)
        throw ToolError(args.asset + " is of type " + TypeName(*asset) +
                        ", which does not import from a sheet");

    const std::string csv =
        args.csvFile.empty() ? FetchSheet(args.asset, importable->SheetUrl()) : ReadCsvFile(args.csvFile);
    const std::vector<std::string> rows = Orvo::DataUtil::JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(csv);
    Progress("convert: " + Plural(rows.size(), "row", "rows") + " by the sheet rules");

    SheetImportSummary summary;
    try {
        summary = importable->ImportFromJsonRows(rows);
    } catch (const gh::ContentError& e) {
        throw ToolError(std::string("rejected, ") + args.asset + " is unchanged: " + e.what());
    }
    Progress("read: " + Plural(summary.rowsRead, "row", "rows") + " into " + TypeName(*asset));
    Progress("carry over: " + Plural(summary.picturesKept, "picture", "pictures") + " kept, " +
             std::to_string(summary.picturesLost) + " lost");

    try {
        gh::Assets::Save(*asset);
    } catch (const gh::ContentError& e) {
        throw ToolError(e.what());
    }
    Progress("write: " + (gh::ContentPath::Root() / (args.asset + ".json")).string());
    Progress("rows read: " + std::to_string(summary.rowsRead) +
             ", pictures kept: " + std::to_string(summary.picturesKept) +
             ", pictures lost: " + std::to_string(summary.picturesLost) +
             ", recipes built: " + std::to_string(summary.recipesBuilt));
    return 0;
}

}  // namespace
}  // namespace tool

GH_TOOL_COMMAND({"import", "re-imports a data asset from its sheet or a CSV file",
                 "usage: glassharbor-tool import ASSET [--csv FILE] [--content DIR]\n"
                 "\n"
                 "Runs the import of the data asset ASSET (a content path such as\n"
                 "assets/ItemCatalogue, the file content/assets/ItemCatalogue.json) and rewrites\n"
                 "its file. The rows come from the sheet at the asset's sheet address, fetched from\n"
                 "the sheet service (settings/sheets.json sets its base address), or with --csv\n"
                 "from the local CSV file FILE (CR LF line ends; the file's last line end is not a\n"
                 "row); both are read by the sheet rules.\n"
                 "--content names the content folder (default: content).\n"
                 "\n"
                 "Prints one line per stage (fetch, convert, read, carry over, write), then:\n"
                 "  rows read       the rows the asset now holds\n"
                 "  pictures kept   pictures set by hand on a row whose id is still in the sheet\n"
                 "  pictures lost   pictures whose row id is gone from the sheet (set them again\n"
                 "                  if the item was only renumbered)\n"
                 "  recipes built   items made by composing two others\n"
                 "A rejected row (such as a recipe naming an id no row has) leaves the file as it\n"
                 "was and exits 1 with the row and the reason.\n",
                 tool::RunImport});
