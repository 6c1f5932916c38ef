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

#include "data/import/CSVFromGoogleSpreadSheet.h"
#include "data/import/CSVToJsonRows.h"
#include "data/import/ISheetImportable.h"
#include "data/import/SheetImportHost.h"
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
using Orvo::DataUtil::SheetImportHost;
using Orvo::DataUtil::SheetImportSummary;

// The message on a timeout casts this to int, so a fraction would be waited for but not shown.
constexpr double kFetchTimeoutSeconds = 60;

// The command line as typed, apart from asset, which RunImport replaces by its content path before
// anything is loaded.
struct ImportArgs {
    std::string asset;  // as given: a content path ("assets/ItemDataStore") or the file's path
    // Empty means no local file: RunImport then fetches from the asset's sheet address.
    std::string csvFile;
    std::string content;  // empty: the sample game's
};

// Checks only the form of the command line; whether the asset or the files exist is found out
// later.
ImportArgs ReadArgs(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(
        args, {.valued = {"--csv", "--content"}, .maxWords = 1, .tooMany = "more than one ASSET given"});
    if (parsed.words.empty())
        throw UsageError("no ASSET given (usage: import ASSET [--csv FILE] [--content DIR])");
    // The values fill ImportArgs in the order of its members. All three are strings, so a changed
    // order would still compile and swap them.
    return {parsed.words[0], parsed.Value("--csv"), parsed.Value("--content")};
}

// Flushed line by line, so a finished stage shows at once even when the output is a pipe and the
// next stage waits on the network.
void Progress(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Needs the content root to be set first. Existence is asked before loading so that a mistyped
// name gets its own message with the full path looked for, apart from a file that is there but
// does not load.
std::shared_ptr<gh::DataAsset> LoadAsset(const std::string& path) {
    bool exists = false;
    try {
        exists = gh::ContentPath::Exists(path + ".json");
    } catch (const gh::ContentError& e) {
        // Exists can refuse the path itself by throwing, which is told apart from a well-formed
        // path with no file behind it.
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

// typeid on the reference gives the object's own class, not DataAsset, and that is the key of the
// lookup. A class with no registered type is called "data asset", so messages can use the result
// without a check.
std::string TypeName(const gh::DataAsset& asset) {
    const gh::DataAssetType* type = gh::Assets::FindType(std::type_index(typeid(asset)));
    return type ? type->name : "data asset";
}

// Stricter than csv2json, which warns about bare LF and goes on: here the result would replace the
// asset's rows. One CR LF is enough to pass this check, and a text with no line break at all
// passes too.
std::string ReadLocalSheet(const std::string& file) {
    std::string csv = ReadCsvFile(file);
    // Editors that save bare LF would turn the whole table into a header: nothing would import.
    if (csv.find("\r\n") == std::string::npos && csv.find('\n') != std::string::npos)
        throw ToolError(file +
                        " has no CR LF line breaks, so the sheet rules read it as a header only; "
                        "save it with CR LF line ends");
    Progress("fetch: read " + file + " (" + std::to_string(csv.size()) + " bytes)");
    return csv;
}

// Keeps the engine's log off the console while the fetch runs: its failures are reported once,
// as the command's reason.
class QuietLog {
  public:
    // Held as a local, so the destructor turns the console on again when FetchSheet returns and
    // also when it throws.
    QuietLog() { gh::Log::SetConsoleEnabled(false); }
    ~QuietLog() { gh::Log::SetConsoleEnabled(true); }
};

// The sheet's CSV text through the sheet routine, on a headless frame loop: the web request
// completes on a worker and is handed back to the loop.
std::string FetchSheet(const std::string& asset, const std::string& url) {
    // Both address checks come before the request starts, so a missing or wrong address is told at
    // once instead of after a wait.
    if (url.empty())
        throw ToolError(asset +
                        " has no sheet address; set it in its file or import a local file with --csv FILE");
    if (!CSVFromGoogleSpreadSheet::IsGoogleSpreadSheetUrl(url))
        throw ToolError(std::string(CSVFromGoogleSpreadSheet::NOT_SHEET_URL_MESSAGE) + ": \"" + url +
                        "\" is not an editing address (with \"edit#\") of the sheet service");

    // Progress writes with printf and not through the log, so its line still appears while this is
    // held.
    QuietLog quiet;
    // These two are the whole state of the wait: the callbacks set one of them and the loop ends
    // when either holds a value. An empty answer still counts as one, since the optional is then
    // set.
    std::optional<std::string> csv;
    std::optional<std::string> failure;
    // The callbacks hold references to the two locals above, so the request must not be able to
    // call them once this function has left.
    gh::Ref<gh::GameObject> host = SheetImportHost::StartCsv(
        url, [&csv](std::string text) { csv = std::move(text); },
        [&failure](std::string reason) { failure = std::move(reason); });
    gh::RealClock clock;
    // The answer is handed over inside a frame, so frames have to be run for it to arrive; the
    // short sleep keeps the wait from using a whole core. Now() is compared with the limit
    // directly, which relies on a new clock counting from zero.
    while (!csv && !failure && clock.Now() < kFetchTimeoutSeconds) {
        gh::FrameLoop::RunFrame(clock);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (failure) throw ToolError("cannot fetch the sheet: " + *failure);
    if (!csv) {
        // Ends the pending request before the throw, while csv and failure still exist. The host
        // may already be gone, hence the test.
        if (host) gh::World::Get().DestroyImmediate(host.get());
        throw ToolError("the sheet service did not answer within " +
                        std::to_string(static_cast<int>(kFetchTimeoutSeconds)) + " seconds");
    }
    Progress("fetch: " + CSVFromGoogleSpreadSheet::GetExportUrl(url) + " (" + std::to_string(csv->size()) +
             " bytes)");
    // *csv is not a plain local name, so without the move the whole text would be copied.
    return std::move(*csv);
}

// What the table may lose, after the summary: each names its CSV line (a sheet row) and column.
void PrintWarnings(const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) Progress("warning: " + warning);
}

// Picks the word by the count: 1 gives "1 row", 0 and 2 give "0 rows" and "2 rows".
std::string Plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The stages run in a fixed order and the asset file is written only by Save, after conversion and
// import have both succeeded. That is what lets the two "rejected" messages say the asset is
// unchanged.
int RunImport(const std::vector<std::string>& argList) {
    ImportArgs args = ReadArgs(argList);
    const std::filesystem::path content = ContentFolder(args.content);
    // LoadAsset and the path printed after the write both go by this root, so it is set before
    // either.
    gh::ContentPath::SetRoot(content);
    args.asset = AssetContentPath(args.asset, content);

    std::shared_ptr<gh::DataAsset> asset = LoadAsset(args.asset);
    // A cast across to the import interface, which gives null for an asset class without it. The
    // pointer looks into the object that asset owns and is good only as long as asset is.
    auto* importable = dynamic_cast<ISheetImportable*>(asset.get());
    if (!importable)
        throw ToolError(args.asset + " is of type " + TypeName(*asset) +
                        ", which does not import from a sheet");

    const std::string csv =
        args.csvFile.empty() ? FetchSheet(args.asset, importable->SheetUrl()) : ReadLocalSheet(args.csvFile);
    std::vector<std::string> warnings;
    std::vector<std::string> rows;
    try {
        rows = Orvo::DataUtil::CSVToJsonRows::Convert(csv, Orvo::DataUtil::CSVRules::Sheet, &warnings);
    } catch (const gh::ContentError& e) {
        // Names the source that was really read, the sheet's address or the local file, because
        // the reason from Convert is about places in that text.
        const std::string sheet = args.csvFile.empty() ? "the sheet " + importable->SheetUrl() : args.csvFile;
        throw ToolError(std::string("rejected, ") + args.asset + " is unchanged: " + sheet + ": " + e.what());
    }
    Progress("convert: " + Plural(rows.size(), "row", "rows") + " by the sheet rules");

    SheetImportSummary summary;
    // The import works on the asset in memory. When it throws, Save is not reached and the file
    // keeps its rows.
    try {
        summary = importable->ImportFromJsonRows(rows);
    } catch (const gh::ContentError& e) {
        // The normal place for the warnings is the end of the run, which this path never reaches.
        // They are shown before the reason because a lost cell may be what made the row unfit.
        PrintWarnings(warnings);
        throw ToolError(std::string("rejected, ") + args.asset + " is unchanged: " + e.what());
    }
    // Conversion warnings come first and the import's own follow, as one list printed after the
    // summary.
    warnings.insert(warnings.end(), summary.warnings.begin(), summary.warnings.end());
    Progress("read: " + Plural(summary.rowsRead, "row", "rows") + " into " + TypeName(*asset));
    Progress("carry over: " + Plural(summary.picturesKept, "picture", "pictures") + " kept, " +
             std::to_string(summary.picturesLost) + " lost");

    try {
        gh::Assets::Save(*asset);
    } catch (const gh::ContentError& e) {
        // Unlike the two refusals above, this message does not say the asset is unchanged, since
        // the failure came from the write itself.
        throw ToolError(e.what());
    }
    Progress("write: " + (gh::ContentPath::Root() / (args.asset + ".json")).string());
    // The labels stay in the plural for a count of 1, so the line keeps one shape for scripts that
    // read it.
    Progress("rows read: " + std::to_string(summary.rowsRead) +
             ", pictures kept: " + std::to_string(summary.picturesKept) +
             ", pictures lost: " + std::to_string(summary.picturesLost) +
             ", recipes built: " + std::to_string(summary.recipesBuilt));
    PrintWarnings(warnings);
    return 0;
}

}  // namespace
}  // namespace tool

// The stage names and summary labels in this text repeat the strings RunImport prints, so a change
// to one belongs in the other as well.
GH_TOOL_COMMAND({"import", "re-imports a data asset from its sheet or a CSV file",
                 "usage: glassharbor-tool import ASSET [--csv FILE] [--content DIR]\n"
                 "\n"
                 "Runs the import of the data asset ASSET (a content path such as\n"
                 "assets/ItemDataStore, or the file's path, content/assets/ItemDataStore.json) and\n"
                 "rewrites its file. The rows come from the sheet at the asset's sheet address,\n"
                 "fetched from the sheet service (settings/sheets.json sets its base address), or\n"
                 "with --csv from the local CSV file FILE (CR LF line ends; the file's last line\n"
                 "end is not a row); both are read by the sheet rules (see csv2json --help). The\n"
                 "service's answer is read up to 32 MiB.\n"
                 "--content names the content folder (default: the sample game's).\n"
                 "\n"
                 "Prints one line per stage (fetch, convert, read, carry over, write), then:\n"
                 "  rows read       the rows the asset now holds\n"
                 "  pictures kept   pictures set by hand on a row whose id is still in the sheet\n"
                 "  pictures lost   pictures whose row id is gone from the sheet (set them again\n"
                 "                  if the item was only renumbered)\n"
                 "  recipes built   items made by composing two others\n"
                 "and a line \"warning: CSV line N, column C: ...\" for each cell the table may\n"
                 "lose: a header cell that names no field, a row with more or fewer cells than\n"
                 "the header, an item that is its own ingredient. Lines count sheet rows (the\n"
                 "header is line 1; a line break inside a quoted cell starts no new one).\n"
                 "A failed fetch (no connection, an HTTP status outside 2xx, an answer past\n"
                 "32 MiB), a refused file (mixed line ends, a header past 20000 cells) or a\n"
                 "rejected row (a recipe naming an id no row has, an id used twice, a number\n"
                 "outside the 32-bit range) leaves the file as it was and exits 1 with the\n"
                 "reason.\n",
                 tool::RunImport});
