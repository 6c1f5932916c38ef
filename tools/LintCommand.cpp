// lint [--content DIR]: loads and checks the whole content folder and prints one
// "file:line: error|warning: message" per problem, sorted by file, then a count.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/import/CSVToJsonRows.h"
#include "data/import/ISheetImportable.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "escape/items/ItemDataStore.h"
#include "escape/scenario/AdvDatastore.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "story/cuts/CommandType.h"
#include "story/cuts/CommandValueType.h"
#include "story/cuts/ICommandWrapVO.h"
#include "story/cuts/ICutVO.h"
#include "tools/Lint.h"
#include "tools/ScenarioChecks.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;

// Cuts at the last dot, so "assets/ItemDataStore.json" becomes "assets/ItemDataStore", the
// extension-less asset path that LoadAny and assetPath take. A path without a dot comes back
// whole.
std::string Stem(const std::string& contentPath) { return contentPath.substr(0, contentPath.rfind('.')); }

// Builds a scene's or template's objects and reads every field, without waking anything: unknown
// components, fields, enumerators, references and missing pictures, sounds and templates fail here.
void CheckObjects(Lint& lint, const std::string& file, bool isScene) {
    // Each file is built into a scene of its own that is unloaded at the end, so the objects of
    // one file are gone before the next file is built.
    gh::World& world = gh::World::Get();
    gh::Scene* scene = world.CreateScene("lint");
    // Every fault of the file: the builder notes each and reads on.
    std::vector<std::string> failures;
    // The read belongs inside the try: RunLint passes silently over object files that do not parse
    // and counts on this function to report them.
    try {
        gh::Json j = gh::ReadContentJson(file);
        gh::ObjectBuilder builder(file);
        builder.KeepGoing(&failures);
        if (isScene) {
            // Throwing here keeps the loop below from running over something that is not a list of
            // objects.
            if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
                throw gh::ContentError(file + ": a scene is {\"objects\": [...]}");
            for (auto& o : j["objects"]) builder.Build(o, nullptr, scene);
        } else {
            // A template or resource file is one object at its root, where a scene holds a list of
            // them.
            builder.Build(j, nullptr, scene);
        }
        builder.Finish(/*wake=*/false);
    } catch (const gh::ContentError& e) {
        lint.ContentFailure(file, e.what());
    } catch (const std::exception& e) {
        lint.Error(file, 1, e.what());
    }
    // Runs after the try block, so faults noted before an exception are reported as well as the
    // exception itself.
    for (const std::string& failure : failures) lint.ContentFailure(file, failure);
    // Reached on the normal path and after either handler, so a failed build leaves no scene
    // behind for the next file.
    world.UnloadScene(scene);
}

// Reads the scene names that CheckSceneNames later holds other files against, and reports what is
// wrong with the list itself on the way. After a failure it still returns what it has, so linting
// goes on.
std::vector<std::string> BuildList(Lint& lint) {
    const std::string file = "settings/build.json";
    std::vector<std::string> scenes;
    // Returns early so that a missing file gives one error and not also "names no scene" below.
    if (!gh::ContentPath::Exists(file)) {
        lint.Error(file, 1, "there is no build list (settings/build.json with {\"scenes\": [...]})");
        return scenes;
    }
    try {
        gh::Json j = gh::ReadContentJson(file);
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
            throw gh::ContentError(file + ": the build list is {\"scenes\": [...]}");
        for (const auto& s : j["scenes"])
            if (s.is_string()) scenes.push_back(s.get<std::string>());
    } catch (const gh::ContentError& e) {
        lint.ContentFailure(file, e.what());
    }
    // Also reached after the catch above: a list of the wrong shape leaves `scenes` empty and gets
    // this error besides its own.
    if (scenes.empty()) lint.Error(file, 1, "the build list names no scene");
    // The list holds bare names, without folder or extension: "Title" is looked for at
    // scenes/Title.json.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (!gh::ContentPath::Exists("scenes/" + scenes[i] + ".json"))
            lint.Error(file, lint.Line(file, Ptr("/scenes", i)),
                       "the build list names scene \"" + scenes[i] + "\", which has no scenes/" + scenes[i] +
                           ".json");
    return scenes;
}

// Scenes named by scene loads, transitions and the stage scenes' table are in the build list.
void CheckSceneNames(Lint& lint, const std::string& file, const gh::Json& j, const LintContent& content) {
    // The search goes by key name alone, at any depth and whatever component or asset type holds
    // the key. A new field that names a scene is checked only once its key is in this set, and an
    // unrelated text under one of these keys is checked too.
    std::vector<std::pair<std::string, std::string>> named;
    ValuesOf(j, {"scene", "SceneName", "sceneName", "nextScene", "_sceneName"}, "", named);
    // An empty name counts as a field left unset, not as a missing scene.
    for (const auto& [name, pointer] : named)
        if (!name.empty() && !content.InBuild(name))
            lint.Error(file, lint.Line(file, pointer),
                       "scene \"" + name + "\" is not in the build list (settings/build.json)");
}

// A fresh copy of an asset, as its file holds it (the loaded one is shared and kept).
std::shared_ptr<gh::DataAsset> FreshAsset(const std::string& path) {
    // Goes through the type's own reader instead of gh::Assets::LoadAny, so each call makes a
    // separate object. CheckSheet needs that: it imports into one copy and compares it with
    // another.
    gh::Json j = gh::ReadContentJson(path + ".json");
    const gh::DataAssetType* type = gh::Assets::FindType(j.value("type", std::string()));
    if (!type) throw gh::ContentError(path + ".json: unknown data asset type");
    auto asset = type->create();
    asset->assetPath = path;
    gh::ReadContext ctx;
    ctx.file = path + ".json";
    // A file without "fields" is read as one with an empty object there.
    type->read(*asset, j.value("fields", gh::Json::object()), ctx);
    return asset;
}

// The index of the first element that differs in the first list that differs, or -1.
long FirstDifferingRow(const gh::Json& a, const gh::Json& b) {
    // Two lists of different length differ at the end of the shorter one at the latest: [1,2]
    // against [1,2,3] gives 2, and [1,5] against [1,2,3] gives 1. The size tests must stay ahead
    // of a[i] != b[i], which may not index past the end.
    if (a.is_array() && b.is_array()) {
        for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
            if (i >= a.size() || i >= b.size() || a[i] != b[i]) return static_cast<long>(i);
        return -1;
    }
    // Goes down through the first key that both objects have with different values, so for
    // {"fields": {"items": [...]}} the answer is an index into "items". Keys that only one side
    // has are passed over.
    if (a.is_object() && b.is_object())
        for (auto it = b.begin(); it != b.end(); ++it)
            if (a.contains(it.key()) && a[it.key()] != *it) return FirstDifferingRow(a[it.key()], *it);
    return -1;
}

// The line of each record of a CSV text, the header's first: a quoted cell may hold line breaks.
std::vector<int> RecordLines(const std::string& csv) {
    std::vector<int> starts = {1};
    int line = 1;
    bool quoted = false;
    for (char c : csv) {
        if (c == '"') {
            // A doubled quote inside a quoted cell flips this twice, so the state after it is
            // right again.
            quoted = !quoted;
        } else if (c == '\n') {
            ++line;
            if (!quoted) starts.push_back(line);
        }
    }
    return starts;
}

// Which list of its asset a sheet's rows become (imported into an empty asset, the one list that
// fills), so that a problem of a row is told at the sheet's line too.
void NoteSheetRows(Lint& lint, const std::string& assetFile, const std::string& sheet, const std::string& csv,
                   const std::vector<std::string>& rows) {
    // Finds the list by experiment, so no table of sheet and list names has to be kept: the rows
    // go into an empty asset, and the list that is no longer empty afterwards is theirs. Every way
    // out without a match just leaves the sheet's lines out of later messages.
    try {
        const gh::DataAssetType* type =
            gh::Assets::FindType(gh::ReadContentJson(assetFile).value("type", ""));
        if (!type) return;
        auto empty = type->create();
        auto* importable = dynamic_cast<Orvo::DataUtil::ISheetImportable*>(empty.get());
        // No error here: CheckSheet makes the same test on its own copy and reports it.
        if (!importable) return;
        importable->ImportFromJsonRows(rows);
        const gh::Json fields = gh::Assets::ToJson(*empty)["fields"];
        std::vector<std::string> filled;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it->is_array() && !it->empty()) filled.push_back(it.key());
        // With no filled list, or more than one, it cannot be told which list the rows belong to,
        // so nothing is noted.
        if (filled.size() != 1) return;
        std::vector<int> lines = RecordLines(csv);
        lines.erase(lines.begin());  // the header
        lint.NoteSheetRows(assetFile, filled[0], sheet, std::move(lines));
    } catch (const std::exception&) {
        // a sheet that does not import is reported by its own check
    }
}

// A sheet imported into a copy of its asset leaves it as it is; else the asset has drifted.
void CheckSheet(Lint& lint, const std::string& sheet) {
    // Two cuts: stem() drops ".csv", then the name ends at its first dot. "sheets/Foo.a.csv" gives
    // "Foo.a", then "Foo", so several sheets can belong to the one asset assets/Foo.json.
    std::string name = fs::path(sheet).stem().string();
    name = name.substr(0, name.find('.'));
    const std::string asset = "assets/" + name;
    if (!gh::ContentPath::Exists(asset + ".json"))
        return lint.Error(sheet, 1, "the sheet has no asset " + asset + ".json");
    try {
        std::string csv = ReadCsvFile((lint.root() / sheet).string());
        std::vector<std::string> rows =
            Orvo::DataUtil::CSVToJsonRows::Convert(csv, Orvo::DataUtil::CSVRules::Sheet);
        // Also when the asset itself does not load: its faults are then told at the sheet's rows.
        NoteSheetRows(lint, asset + ".json", sheet, csv, rows);
        // `before` stays as the file has it, while `copy` takes the import. FreshAsset throws when
        // the asset cannot be read, which is why the rows are noted before this point.
        auto before = FreshAsset(asset);
        auto copy = FreshAsset(asset);
        auto* importable = dynamic_cast<Orvo::DataUtil::ISheetImportable*>(copy.get());
        if (!importable) return lint.Error(sheet, 1, asset + " does not import from a sheet");
        importable->ImportFromJsonRows(rows);
        // Both sides are written out by the same ToJson, so the spacing or layout of the asset's
        // file does not count as a difference; only the values do.
        gh::Json was = gh::Assets::ToJson(*before), now = gh::Assets::ToJson(*copy);
        if (was == now) return;
        // The first row that differs: the sheet's line after the header.
        long row = FirstDifferingRow(was, now);
        int line = row < 0 ? 1 : static_cast<int>(row) + 2;
        lint.Error(sheet, line,
                   asset + ".json is not what this sheet imports; run glassharbor-tool import " + asset +
                       " --csv " + sheet);
    } catch (const std::exception& e) {
        // Reported at the sheet's line the failure names, such as a line ending in LF alone.
        static const std::regex kLine("CSV line ([0-9]+)");
        const std::string message = e.what();
        std::smatch m;
        lint.Error(sheet, std::regex_search(message, m, kLine) ? std::stoi(m[1]) : 1,
                   "the sheet does not import: " + message);
    }
}

// Reads an asset file whole, as the player would load it, noting each fault and reading on.
void ReadAssetWhole(const std::string& file, std::vector<std::string>& failures) {
    // Collects faults in two ways: those that can be read past are added to `failures`, and one
    // that makes further reading pointless is thrown for the caller to add. The asset built here
    // is dropped at the end; only the faults matter.
    gh::Json j = gh::ReadContentJson(file);
    gh::ReadContext ctx;
    ctx.file = file;
    ctx.failures = &failures;
    // The code after this and after the next Fail relies on Fail not returning: without a "type"
    // text there is nothing to look up, and without a type there is nothing to call create() on.
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("a data asset needs a \"type\"");
    // A stray key does not hinder reading the fields, so it is noted and the reading goes on.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "fields")
            failures.push_back(ctx.Where() + ": unknown key \"" + it.key() + "\"");
    const gh::DataAssetType* type = gh::Assets::FindType(j["type"].get<std::string>());
    if (!type) ctx.Fail("unknown data asset type \"" + j["type"].get<std::string>() + "\"");
    auto asset = type->create();
    asset->assetPath = Stem(file);
    type->read(*asset, j.value("fields", gh::Json::object()), ctx);
}

// Takes each asset file in two steps: ReadAssetWhole finds all its faults, then a file with none
// is loaded for the checks to share. Files with faults never enter content.assets, so checks that
// work on that list pass over them.
void LoadAssets(Lint& lint, LintContent& content) {
    for (const std::string& file : FilesIn(lint.root(), "assets", ".json")) {
        std::vector<std::string> failures;
        try {
            ReadAssetWhole(file, failures);
        } catch (const gh::ContentError& e) {
            // The fault that ended the reading joins those noted before it, so all of them are
            // reported in one run.
            failures.push_back(e.what());
        }
        for (const std::string& failure : failures) lint.ContentFailure(file, failure);
        // Loading a file already known to be faulty would run into the same faults and report them
        // again.
        if (!failures.empty()) continue;
        try {
            content.assets.emplace_back(file, gh::Assets::LoadAny(Stem(file)));
        } catch (const gh::ContentError& e) {
            lint.ContentFailure(file, e.what());
        }
    }
}

// Looks first for command words that are not known, then hands all the rows to CheckScenarioRows,
// whose findings bring their own severity.
void CheckScenarios(Lint& lint, const LintContent& content) {
    for (const auto& [file, scenario] : content.AssetsOf<Orvo::ADVGame::AdvDatastore>()) {
        const auto& rows = scenario->AdvScenarioData();
        // NONE alone is no fault, since a row may leave its command empty. Only NONE together with
        // a written word means the word was not recognised.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Command() == Orvo::ADVGame::NewCommand::NONE && !rows[i].コマンド.empty())
                lint.Error(file, lint.Line(file, Ptr("/fields/advScenarioData", i)),
                           "row " + std::to_string(i + 1) + ": \"" + rows[i].コマンド +
                               "\" is no command; the row would be passed over");
        // Findings count rows from 1 and JSON pointers count from 0: a finding for row 5 is placed
        // at /fields/advScenarioData/4.
        for (const ScenarioFinding& f : CheckScenarioRows(rows))
            lint.Report(f.error, file, lint.Line(file, Ptr("/fields/advScenarioData", f.row - 1)), f.message);
    }
}

// Items that events, restrictions, recipes and macros name must be in the catalogue, or they can
// never be had.
void CheckItemNames(Lint& lint, const LintContent& content) {
    // The names of all loaded catalogues go into one set, so an item may be in any of them.
    std::set<std::string> itemNames;
    auto catalogues = content.AssetsOf<Orvo::EscapeFramework::ItemDataStore>();
    for (const auto& [file, items] : catalogues)
        for (const auto& item : items->items) itemNames.insert(item.ItemName());
    // Without a loaded catalogue, for example because its file has faults, every item name would
    // be reported as missing and bury the real problem.
    if (catalogues.empty()) return;
    const std::string missing = " is not in the item catalogue (assets/ItemDataStore)";
    auto check = [&](const std::string& file, const gh::Json& j) {
        std::vector<std::pair<std::string, std::string>> named;
        // The item an event is used with or gives, the items its restrictions ask for, and the two
        // items of each recipe.
        ValuesOf(j, {"ItemName", "TargetItemName", "TargetOrderItemName", "itemA", "itemB"}, "", named);
        // An empty name means that no item is asked for, so it is passed over.
        for (const auto& [name, pointer] : named)
            if (!name.empty() && !itemNames.contains(name))
                lint.Error(file, lint.Line(file, pointer), "item \"" + name + "\"" + missing);
    };
    for (const auto& [file, json] : content.objectFiles) check(file, json);
    // The JSON is read again because ValuesOf needs the tree as written, with pointers that lead
    // back to lines of the file; the loaded asset has neither.
    for (const auto& [file, asset] : content.assets) {
        try {
            check(file, gh::ReadContentJson(file));
        } catch (const gh::ContentError&) {
        }
    }
    using Orvo::ADVGame::CommandType;
    using Orvo::ADVGame::CommandValueType;
    for (const auto& [file, cuts] : content.macros)
        for (const auto& cut : cuts)
            for (const auto& command : cut->Commands()) {
                CommandType type = command->CommandHeadVO().CommandType();
                // ITEMGET and ITEMLOST name an item in any case. A TERM does so only when one of
                // its values tests for having or not having an item; in other conditions the
                // target may be something else. All values are looked at before any target is
                // read, so the order in which they are written does not matter.
                bool names = type == CommandType::ITEMGET || type == CommandType::ITEMLOST;
                if (type == CommandType::TERM)
                    for (const auto& value : command->CommandValues())
                        names |= value->CommandValueType() == CommandValueType::HAVE_ITEM ||
                                 value->CommandValueType() == CommandValueType::DONT_HAVE_ITEM;
                if (!names) continue;
                for (const auto& value : command->CommandValues())
                    if (value->CommandValueType() == CommandValueType::TARGET && !value->Value().empty() &&
                        !itemNames.contains(value->Value()))
                        lint.Error(file, MacroLine(lint, file, MacroWord(type), "target=" + value->Value()),
                                   "item \"" + value->Value() + "\"" + missing);
            }
}

// Where a jump of a macro goes: a cut marked with that tag must exist.
void CheckMacroJumps(Lint& lint, const std::string& file,
                     const std::vector<std::shared_ptr<Orvo::ADVGame::ICutVO>>& cuts) {
    // Works in two passes: all tags are gathered before any jump is checked, because a jump may
    // lead forward to a cut further down.
    std::set<std::string> tags;
    std::map<std::string, int> marks;
    for (const auto& cut : cuts) {
        const std::string tag = cut->SelTagValue();
        // insert(...).second is false when the tag is already in the set, so only a repeated tag
        // gets past this line. Cuts without a tag are not marked at all.
        if (tag.empty() || tags.insert(tag).second) continue;
        // Jumps go to the first cut with the tag; a later one is reached only by reading on.
        const std::string written = "[seltag target=" + tag;
        const std::string& text = lint.Text(file);
        size_t first = text.find(written), at = first;
        for (int n = ++marks[tag]; n > 0 && at != std::string::npos; --n) at = text.find(written, at + 1);
        lint.Warning(file, at == std::string::npos ? 1 : Lint::LineAt(text, at),
                     "the tag \"" + tag + "\" is marked again (first at line " +
                         std::to_string(Lint::LineAt(text, first)) + "): jumps go to that cut only");
    }
    auto check = [&](const std::string& target, const std::string& written) {
        // A jump without a target is left alone here; only a written target has to match a tag.
        if (target.empty() || tags.contains(target)) return;
        lint.Error(
            file, lint.LineOf(file, written),
            "the jump to \"" + target + "\" goes nowhere: no cut is marked [seltag target=" + target + "]");
    };
    // Jumps and choices as written: their TARGET values.
    using Orvo::ADVGame::CommandType;
    using Orvo::ADVGame::CommandValueType;
    for (const auto& cut : cuts)
        for (const auto& command : cut->Commands()) {
            CommandType type = command->CommandHeadVO().CommandType();
            // Choices (SELADD) lead to a tag just as jumps do, so both go through the same check.
            if (type != CommandType::JUMPTO && type != CommandType::SELADD) continue;
            for (const auto& value : command->CommandValues())
                if (value->CommandValueType() == CommandValueType::TARGET)
                    check(value->Value(), "target=" + value->Value());
        }
}

// Parses each macro and keeps its cuts in content.macros for the later checks. A macro that does
// not parse gets one error and is not kept, so those checks do not see it.
void CheckMacros(Lint& lint, LintContent& content) {
    for (const std::string& file : FilesIn(lint.root(), "macros", ".txt")) {
        try {
            auto cuts = Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil(lint.Text(file)).Deserialize();
            // Must come before the next line, which moves the cuts away.
            CheckMacroJumps(lint, file, cuts);
            content.macros.emplace_back(file, std::move(cuts));
        } catch (const gh::ContentError& e) {
            static const std::regex kLine("line ([0-9]+)");
            std::smatch m;
            std::string message = e.what();
            int line = 1;
            if (std::regex_search(message, m, kLine)) {
                line = std::stoi(m[1]);
            } else {
                // The parser names the word it could not read: its first place in the text.
                size_t cut = message.find_last_of(" :");
                std::string word = cut == std::string::npos ? message : message.substr(cut + 1);
                if (!word.empty()) line = lint.LineOf(file, word);
            }
            lint.Error(file, line, message);
        }
    }
}

// Runs in two stages: it first fills `loaded` (build list, assets, object files, macros), then
// runs the checks that read it. A new check goes after CheckMacros, where all four are there. The
// order among the checks does not show in the output, as Print sorts the problems.
int RunLint(const std::vector<std::string>& args) {
    std::string given;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content") {
            if (i + 1 == args.size()) throw UsageError("--content needs a value");
            // Steps over the value so that the loop does not take it for an argument. When
            // --content is given twice, the last one counts.
            given = args[++i];
        } else {
            throw UsageError("unknown argument \"" + args[i] + "\"");
        }
    }
    const fs::path content = ContentFolder(given);
    // Has to come before the first read, since the loaders take paths relative to this root.
    gh::ContentPath::SetRoot(content);
    // What the loaders log while the checks run is reported through the problems found.
    gh::Log::SetConsoleEnabled(false);
    Lint lint(content);

    LintContent loaded;
    loaded.build = BuildList(lint);
    LoadAssets(lint, loaded);
    // Kept as plain JSON for the checks that search by key; building the objects is a separate
    // step, done by CheckObjects below.
    for (const char* folder : {"scenes", "templates", "resources"})
        for (const std::string& file : FilesIn(content, folder, ".json")) {
            try {
                loaded.objectFiles.emplace_back(file, gh::ReadContentJson(file));
            } catch (const gh::ContentError&) {
                // reported where the file is built
            }
        }
    CheckMacros(lint, loaded);

    CheckScenarios(lint, loaded);
    CheckItemNames(lint, loaded);
    for (const std::string& file : FilesIn(content, "templates", ".json")) CheckObjects(lint, file, false);
    for (const std::string& file : FilesIn(content, "resources", ".json")) CheckObjects(lint, file, false);
    // A scene outside the build list is fine: the player's --scene opens any scene file.
    for (const std::string& file : FilesIn(content, "scenes", ".json")) CheckObjects(lint, file, true);
    // Needs the build list read at the start; a scene name is held against `loaded`, not against
    // the files in scenes/.
    for (const auto& [file, json] : loaded.objectFiles) CheckSceneNames(lint, file, json, loaded);
    for (const auto& [file, asset] : loaded.assets) {
        try {
            // Read again from the file, as CheckSceneNames wants the written tree and not the
            // loaded object.
            CheckSceneNames(lint, file, gh::ReadContentJson(file), loaded);
        } catch (const gh::ContentError&) {
        }
    }
    CheckReferencedScenes(lint, loaded);
    for (const std::string& sheet : FilesIn(content, "sheets", ".csv")) CheckSheet(lint, sheet);
    CheckFonts(lint, loaded);
    CheckStoreProducts(lint, loaded);
    CheckFlagsAndCounters(lint, loaded);
    CheckUniqueIds(lint, loaded);
    CheckStringKeys(lint, loaded);
    CheckHintsAndHomeComments(lint, loaded);
    CheckScenarioStage(lint, loaded);
    CheckMacroMedia(lint, loaded);
    CheckJapaneseMarks(lint, loaded);
    CheckItemPictures(lint, loaded);
    CheckQuestCompanions(lint, loaded);
    CheckMacroCharacters(lint, loaded);
    CheckTranslations(lint);
    gh::Log::SetConsoleEnabled(true);
    return lint.Print();
}

}  // namespace
}  // namespace tool

// Stands outside the namespaces, yet tool::RunLint is found, because names in an unnamed namespace
// can be reached through the namespace around it within the same source file. The usage text lists
// what each group of checks covers, so a check added or dropped in RunLint needs a change here
// too.
GH_TOOL_COMMAND({"lint", "checks the whole content folder",
                 "usage: glassharbor-tool lint [--content DIR]\n"
                 "\n"
                 "Loads and checks the content folder (default: the sample game's) and prints one line\n"
                 "per problem, sorted by file and line:\n"
                 "  FILE:LINE: error|warning: MESSAGE\n"
                 "then the count of errors and warnings. LINE is that of the object or field in a\n"
                 "JSON file, the row of a sheet or table, the line of a macro. It checks:\n"
                 "  loading   every data asset, template, resource and scene loads (unknown\n"
                 "            components, fields and enumerators, dangling references, missing\n"
                 "            pictures, sounds, templates and macro files); fonts named by\n"
                 "            settings/font.json and the string table exist\n"
                 "  scenes    the build list names scene files and starts at the splash screen;\n"
                 "            every scene named by a scene load, a transition, the stage scenes'\n"
                 "            table, a quest (\"{0}_{1}_Quest\") or a stage screen (title, home,\n"
                 "            stage start, shop...) is in the build list;\n"
                 "            transition events name a stage title of the stage scenes' table\n"
                 "  items     items named by events, restrictions, recipes and macros are in the\n"
                 "            item catalogue\n"
                 "  flags     flags and counters that restrictions or macro conditions test are set\n"
                 "            by some event, scenario row or macro (warning)\n"
                 "  scenarios rows name known commands; jumps and choices lead to a DESTINATION;\n"
                 "            held-back choices (N-Msec) name a choice the row offers; speakers have\n"
                 "            a stage entry; backgrounds, pictures and clips are in the story stores;\n"
                 "            loops that never wait, unknown filter words, labels said twice and\n"
                 "            faces without a picture are warnings\n"
                 "  macros    every macro parses; its jumps and choices lead to a [seltag]; its\n"
                 "            backgrounds and clips are in the story stores (a tag marked twice is a\n"
                 "            warning)\n"
                 "  sheets    every sheet in sheets/ imports into its asset unchanged\n"
                 "  tables    ids are unique (items and item names, quests and their chapter and\n"
                 "            episode, exchange rows, hints, backgrounds, stage entries, face and\n"
                 "            body pictures, string keys, order puzzles, stage titles, the store's\n"
                 "            products); the string table's rows end in CR LF\n"
                 "  strings   labels marked useLocalize have a row in the string table; hints\n"
                 "            belong to a quest of the quest table; home comments cover a quest and\n"
                 "            name a character with body, face and stage positions (a hint without\n"
                 "            a page is a warning); products named by the shop and the purchase\n"
                 "            listener are sold by the store (settings/store.json); a half-width\n"
                 "            \"!\" or \"?\" in a Japanese text (labels, the string table's Japanese\n"
                 "            column, sheets, tables, macros) is a warning: Japanese takes \"！\" \"？\"\n"
                 "  languages for each language of translations/ (en, zh): every text the content\n"
                 "            shows has a translation (in the language's files or the string\n"
                 "            table), and every translation's Japanese text is still in the\n"
                 "            content (warnings, each at its place); rows are said once, keep\n"
                 "            their placeholders, and the files read\n"
                 "Exits 1 when there is an error, 0 with warnings only.\n",
                 tool::RunLint});
