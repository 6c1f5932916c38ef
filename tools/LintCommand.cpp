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

#include "data/CSVToJsonRows.h"
#include "data/ISheetImportable.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "escape/items/ItemDataStore.h"
#include "macro_story/cuts/ICommandWrapVO.h"
#include "macro_story/cuts/ICutVO.h"
#include "macro_story/parser/CommandType.h"
#include "macro_story/parser/CommandValueType.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "story/scenario/AdvDatastore.h"
#include "tools/ScenarioChecks.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;

struct Problem {
    std::string file;  // relative to the content folder
    int line = 1;
    bool error = true;
    std::string message;
};

// The text of every content file read, by its content path, for finding lines.
class Lint {
  public:
    explicit Lint(fs::path root) : root_(std::move(root)) {}

    void Error(const std::string& file, int line, const std::string& message) {
        problems_.push_back({file, line, true, message});
    }
    void Warning(const std::string& file, int line, const std::string& message) {
        problems_.push_back({file, line, false, message});
    }

    const std::string& Text(const std::string& file) {
        auto it = texts_.find(file);
        if (it != texts_.end()) return it->second;
        std::string text;
        try {
            text = gh::Folders::ReadFile(root_ / file);
        } catch (const std::exception&) {
        }
        return texts_[file] = std::move(text);
    }

    static int LineAt(const std::string& text, size_t pos) {
        return 1 +
               static_cast<int>(std::count(text.begin(), text.begin() + std::min(pos, text.size()), '\n'));
    }

    // The line of the first `"needle"` (a JSON key or text) in a file, or 1.
    int LineOf(const std::string& file, const std::string& quotedText) {
        const std::string& text = Text(file);
        size_t at = text.find(quotedText);
        return at == std::string::npos ? 1 : LineAt(text, at);
    }

    // A load failure as the engine words it ("FILE: OBJECT/PATH: Component.field: reason"), at the
    // line of the object and field it names, as far as they are found in the file.
    void ContentFailure(const std::string& fallbackFile, const std::string& message) {
        std::string file = fallbackFile, rest = message;
        if (size_t colon = message.find(": "); colon != std::string::npos) {
            std::string head = message.substr(0, colon);
            if (head.ends_with(".json") && fs::is_regular_file(root_ / head)) {
                file = head;
                rest = message.substr(colon + 2);
            }
        }
        if (size_t colon = message.find(": ");
            colon != std::string::npos && message.substr(0, colon) == file) {
            // The report names the file already.
            std::string reason = message.substr(colon + 2);
            return ContentFailureAt(file, rest, reason);
        }
        ContentFailureAt(file, rest, message);
    }

    void ContentFailureAt(const std::string& file, const std::string& rest, const std::string& message) {
        static const std::regex kLine("at line ([0-9]+)");
        std::smatch m;
        if (std::regex_search(message, m, kLine)) return Error(file, std::stoi(m[1]), message);
        const std::string& text = Text(file);
        size_t pos = 0;
        int line = 1;
        // Each part before the reason narrows the place: object names, then field names.
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            size_t colon = rest.find(": ", start);
            if (colon == std::string::npos) break;
            parts.push_back(rest.substr(start, colon - start));
            start = colon + 2;
        }
        for (const std::string& part : parts) {
            if (part.find(' ') != std::string::npos) break;
            std::vector<std::string> names;
            std::string word;
            for (char c : part + "/") {
                if (c == '/' || c == '.' || c == '[') {
                    if (!word.empty()) names.push_back(word);
                    word.clear();
                } else if (c != ']') {
                    word += c;
                }
            }
            for (const std::string& name : names) {
                if (std::all_of(name.begin(), name.end(), ::isdigit)) continue;
                size_t found = text.find("\"name\": \"" + name + "\"", pos);
                if (found == std::string::npos) found = text.find("\"" + name + "\"", pos);
                if (found == std::string::npos) continue;
                pos = found;
                line = LineAt(text, pos);
            }
        }
        Error(file, line, message);
    }

    int Print() {
        std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        int errors = 0, warnings = 0;
        for (const Problem& p : problems_) {
            std::printf("%s:%d: %s: %s\n", p.file.c_str(), p.line, p.error ? "error" : "warning",
                        p.message.c_str());
            (p.error ? errors : warnings)++;
        }
        std::printf("%d error%s, %d warning%s\n", errors, errors == 1 ? "" : "s", warnings,
                    warnings == 1 ? "" : "s");
        return errors > 0 ? 1 : 0;
    }

    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
    std::map<std::string, std::string> texts_;
    std::vector<Problem> problems_;
};

// The content paths of the files in a folder of the content, with the extension, sorted.
std::vector<std::string> FilesIn(const fs::path& root, const std::string& folder,
                                 const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root / folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == extension)
            out.push_back(it->path().lexically_relative(root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Stem(const std::string& contentPath) { return contentPath.substr(0, contentPath.rfind('.')); }

// Builds a scene's or template's objects and reads every field, without waking anything: unknown
// components, fields, enumerators, references and missing pictures, sounds and templates fail here.
void CheckObjects(Lint& lint, const std::string& file, bool isScene) {
    gh::World& world = gh::World::Get();
    gh::Scene* scene = world.CreateScene("lint");
    try {
        gh::Json j = gh::ReadContentJson(file);
        gh::ObjectBuilder builder(file);
        if (isScene) {
            if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
                throw gh::ContentError(file + ": a scene is {\"objects\": [...]}");
            for (auto& o : j["objects"]) builder.Build(o, nullptr, scene);
        } else {
            builder.Build(j, nullptr, scene);
        }
        builder.Finish(/*wake=*/false);
    } catch (const gh::ContentError& e) {
        lint.ContentFailure(file, e.what());
    } catch (const std::exception& e) {
        lint.Error(file, 1, e.what());
    }
    world.UnloadScene(scene);
}

// Every value under one of `keys`, anywhere in a JSON tree.
void ValuesOf(const gh::Json& j, const std::set<std::string>& keys, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (keys.contains(it.key()) && it.value().is_string())
                out.push_back(it.value().get<std::string>());
            ValuesOf(it.value(), keys, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) ValuesOf(v, keys, out);
    }
}

std::vector<std::string> BuildList(Lint& lint) {
    const std::string file = "settings/build.json";
    std::vector<std::string> scenes;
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
    if (scenes.empty()) lint.Error(file, 1, "the build list names no scene");
    for (const std::string& name : scenes)
        if (!gh::ContentPath::Exists("scenes/" + name + ".json"))
            lint.Error(file, lint.LineOf(file, "\"" + name + "\""),
                       "the build list names scene \"" + name + "\", which has no scenes/" + name + ".json");
    return scenes;
}

void CheckSceneNames(Lint& lint, const std::string& file, const std::vector<std::string>& build) {
    gh::Json j;
    try {
        j = gh::ReadContentJson(file);
    } catch (const gh::ContentError&) {
        return;  // reported where the file is loaded
    }
    std::vector<std::string> named;
    ValuesOf(j, {"scene", "SceneName", "sceneName", "nextScene"}, named);
    for (const std::string& name : named)
        if (!name.empty() && std::find(build.begin(), build.end(), name) == build.end())
            lint.Error(file, lint.LineOf(file, "\"" + name + "\""),
                       "scene \"" + name + "\" is not in the build list (settings/build.json)");
}

// A fresh copy of an asset, as its file holds it (the loaded one is shared and kept).
std::shared_ptr<gh::DataAsset> FreshAsset(const std::string& path) {
    gh::Json j = gh::ReadContentJson(path + ".json");
    const gh::DataAssetType* type = gh::Assets::FindType(j.value("type", std::string()));
    if (!type) throw gh::ContentError(path + ".json: unknown data asset type");
    auto asset = type->create();
    asset->assetPath = path;
    gh::ReadContext ctx;
    ctx.file = path + ".json";
    type->read(*asset, j.value("fields", gh::Json::object()), ctx);
    return asset;
}

// The index of the first element that differs in the first list that differs, or -1.
long FirstDifferingRow(const gh::Json& a, const gh::Json& b) {
    if (a.is_array() && b.is_array()) {
        for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
            if (i >= a.size() || i >= b.size() || a[i] != b[i]) return static_cast<long>(i);
        return -1;
    }
    if (a.is_object() && b.is_object())
        for (auto it = b.begin(); it != b.end(); ++it)
            if (a.contains(it.key()) && a[it.key()] != *it) return FirstDifferingRow(a[it.key()], *it);
    return -1;
}

// A sheet imported into a copy of its asset leaves it as it is; else the asset has drifted.
void CheckSheet(Lint& lint, const std::string& sheet) {
    std::string name = fs::path(sheet).stem().string();
    name = name.substr(0, name.find('.'));
    const std::string asset = "assets/" + name;
    if (!gh::ContentPath::Exists(asset + ".json"))
        return lint.Error(sheet, 1, "the sheet has no asset " + asset + ".json");
    try {
        auto before = FreshAsset(asset);
        auto copy = FreshAsset(asset);
        auto* importable = dynamic_cast<Orvo::DataUtil::ISheetImportable*>(copy.get());
        if (!importable) return lint.Error(sheet, 1, asset + " does not import from a sheet");
        std::string csv = ReadCsvFile((lint.root() / sheet).string());
        std::vector<std::string> rows =
            Orvo::DataUtil::CSVToJsonRows::Convert(csv, Orvo::DataUtil::CSVRules::Sheet);
        importable->ImportFromJsonRows(rows);
        gh::Json was = gh::Assets::ToJson(*before), now = gh::Assets::ToJson(*copy);
        if (was == now) return;
        // The first row that differs: the sheet's line after the header.
        long row = FirstDifferingRow(was, now);
        int line = row < 0 ? 1 : static_cast<int>(row) + 2;
        lint.Error(sheet, line,
                   asset + ".json is not what this sheet imports; run glassharbor-tool import " + asset +
                       " --csv " + sheet);
    } catch (const std::exception& e) {
        lint.Error(sheet, 1, std::string("the sheet does not import: ") + e.what());
    }
}

// The line of the row-th element (from 1) of the first list under `key` in a JSON text.
int LineOfElement(const std::string& text, const std::string& key, size_t row) {
    size_t at = text.find("\"" + key + "\"");
    if (at == std::string::npos) return 1;
    at = text.find('[', at);
    if (at == std::string::npos) return 1;
    int depth = 0;
    size_t index = 0;
    bool inString = false;
    for (size_t i = at + 1; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '{' || c == '[') {
            if (depth == 0 && ++index == row) return Lint::LineAt(text, i);
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) break;
            --depth;
        }
    }
    return 1;
}

void CheckAssets(Lint& lint, std::set<std::string>& itemNames) {
    std::vector<std::pair<std::string, std::shared_ptr<gh::DataAsset>>> loaded;
    for (const std::string& file : FilesIn(lint.root(), "assets", ".json")) {
        try {
            loaded.emplace_back(file, gh::Assets::LoadAny(Stem(file)));
        } catch (const gh::ContentError& e) {
            lint.ContentFailure(file, e.what());
        }
    }
    for (auto& [file, asset] : loaded) {
        if (auto* items = dynamic_cast<Orvo::EscapeFramework::ItemDataStore*>(asset.get()))
            for (const auto& item : items->items) itemNames.insert(item.ItemName());
        if (auto* scenario = dynamic_cast<Orvo::ADVGame::AdvDatastore*>(asset.get())) {
            const auto& rows = scenario->AdvScenarioData();
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].Command() == Orvo::ADVGame::NewCommand::NONE && !rows[i].コマンド.empty())
                    lint.Error(file, LineOfElement(lint.Text(file), "advScenarioData", i + 1),
                               "row " + std::to_string(i + 1) + ": \"" + rows[i].コマンド +
                                   "\" is no command; the row would be passed over");
            for (const ScenarioFinding& f : CheckScenarioRows(rows)) {
                int line = LineOfElement(lint.Text(file), "advScenarioData", f.row);
                f.error ? lint.Error(file, line, f.message) : lint.Warning(file, line, f.message);
            }
        }
    }
}

// Items that events and recipes name must be in the catalogue, or they can never be had.
void CheckItemNames(Lint& lint, const std::set<std::string>& itemNames) {
    if (itemNames.empty()) return;
    std::vector<std::string> files;
    for (const char* folder : {"assets", "scenes", "templates", "resources"})
        for (const std::string& file : FilesIn(lint.root(), folder, ".json")) files.push_back(file);
    for (const std::string& file : files) {
        if (file == "assets/ItemDataStore.json") continue;
        gh::Json j;
        try {
            j = gh::ReadContentJson(file);
        } catch (const gh::ContentError&) {
            continue;
        }
        std::vector<std::string> named;
        // The item an event is used with, and the items its restrictions ask for.
        ValuesOf(j, {"ItemName", "TargetItemName"}, named);
        std::set<std::string> reported;
        for (const std::string& name : named)
            if (!name.empty() && !itemNames.contains(name) && reported.insert(name).second)
                lint.Error(file, lint.LineOf(file, "\"" + name + "\""),
                           "item \"" + name + "\" is not in the item catalogue (assets/ItemDataStore)");
    }
}

// Where a jump of a macro goes: a cut marked with that tag must exist.
void CheckMacroJumps(Lint& lint, const std::string& file,
                     const std::vector<std::shared_ptr<Orvo::ADVGame::ICutVO>>& cuts) {
    std::set<std::string> tags;
    for (const auto& cut : cuts)
        if (!cut->SelTagValue().empty()) tags.insert(cut->SelTagValue());
    auto check = [&](const std::string& target, const std::string& written) {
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
            if (type != CommandType::JUMPTO && type != CommandType::SELADD) continue;
            for (const auto& value : command->CommandValues())
                if (value->CommandValueType() == CommandValueType::TARGET)
                    check(value->Value(), "target=" + value->Value());
        }
}

void CheckMacros(Lint& lint) {
    for (const std::string& file : FilesIn(lint.root(), "macros", ".txt")) {
        try {
            CheckMacroJumps(lint, file,
                            Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil(lint.Text(file)).Deserialize());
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

int RunLint(const std::vector<std::string>& args) {
    std::string given;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content") {
            if (i + 1 == args.size()) throw UsageError("--content needs a value");
            given = args[++i];
        } else {
            throw UsageError("unknown argument \"" + args[i] + "\"");
        }
    }
    const fs::path content = ContentFolder(given);
    gh::ContentPath::SetRoot(content);
    // What the loaders log while the checks run is reported through the problems found.
    gh::Log::SetConsoleEnabled(false);
    Lint lint(content);

    std::vector<std::string> build = BuildList(lint);
    std::set<std::string> itemNames;
    CheckAssets(lint, itemNames);
    CheckItemNames(lint, itemNames);
    for (const std::string& file : FilesIn(content, "templates", ".json")) CheckObjects(lint, file, false);
    for (const std::string& file : FilesIn(content, "resources", ".json")) CheckObjects(lint, file, false);
    // A scene outside the build list is fine: the player's --scene opens any scene file.
    for (const std::string& file : FilesIn(content, "scenes", ".json")) CheckObjects(lint, file, true);
    for (const char* folder : {"scenes", "templates", "resources"})
        for (const std::string& file : FilesIn(content, folder, ".json")) CheckSceneNames(lint, file, build);
    for (const std::string& sheet : FilesIn(content, "sheets", ".csv")) CheckSheet(lint, sheet);
    CheckMacros(lint);
    gh::Log::SetConsoleEnabled(true);
    return lint.Print();
}

}  // namespace
}  // namespace tool

GH_TOOL_COMMAND({"lint", "checks the whole content folder",
                 "usage: glassharbor-tool lint [--content DIR]\n"
                 "\n"
                 "Loads and checks the content folder (default: the sample game's) and prints one line\n"
                 "per problem, sorted by file:\n"
                 "  FILE:LINE: error|warning: MESSAGE\n"
                 "then the count of errors and warnings. It checks that the build list names scene\n"
                 "files; every data asset, template, resource and scene loads (unknown components,\n"
                 "fields and enumerators, dangling references, missing pictures, sounds and\n"
                 "templates); scenes named by scene loads are in the build list; items named by\n"
                 "events and recipes are in the item catalogue; every sheet in sheets/ imports into\n"
                 "its asset unchanged; scenario rows name known commands and jump only to labels\n"
                 "that exist (loops that never wait and unknown filter words are warnings); every\n"
                 "macro parses and its jumps and choices lead to a [seltag] that exists.\n"
                 "Exits 1 when there is an error, 0 with warnings only.\n",
                 tool::RunLint});
