// coverage FILE... [--content DIR] [--allow FILE] [--check]: merges the records of
// `glassharbor --coverage` runs and tells, per scene, template, scenario and macro, what share of
// it the runs reached and what they never did.
#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/scene/ContentLines.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Utf16.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "story/cuts/CommandType.h"
#include "story/cuts/CommandValueType.h"
#include "story/cuts/ICommandWrapVO.h"
#include "story/cuts/ICutVO.h"
#include "tools/Lint.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;
using MacroParser = Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil;

// ReadRecords turns away a file that does not begin with this text, so it must stay the same as
// what the recording side writes.
constexpr const char* kRecordHeader = "# glassharbor coverage 1";

// One thing of the content a run can reach, named as the record names it.
struct Thing {
    // The first word of the key. It keeps things of different kinds on one line apart, such as a
    // scene and an event.
    std::string kind;
    std::string file;
    int line = 0;
    std::string what;  // for the reader: which event, row or cut

    // The form a record's lines have, for example "event scenes/A.json:12". It is compared as a
    // whole string, so a change of spacing or order here would make everything look unreached. The
    // description in `what` is no part of it.
    std::string Key() const { return kind + " " + file + ":" + std::to_string(line); }
};

// Makes a text fit one line of the report: line breaks become spaces, and more than 40 UTF-16
// units are cut to 39 plus the ellipsis, which makes 40 again.
std::string Short(const std::string& text) {
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    if (gh::text::Utf16Length(flat) <= 40) return flat;
    return gh::text::Utf16Prefix(flat, 39) + "…";
}

// Gives "" for a value that is no object, a missing key or a value that is no string, so the
// walkers below can read odd content without checking first.
std::string TextOf(const gh::Json& j, const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

using tool::FilesIn;

// Lists what the content holds, as the other side of the comparison with the records. Several
// things may share a key here; RunCoverage drops the repeats.
class Inventory {
  public:
    std::vector<Thing> things;
    std::vector<std::string> unreadable;  // files that do not load: their things are unknown

    // Lookups that find no line pass 0, and such a thing is left out: without its line it has no
    // key that a record could name.
    void Add(std::string kind, const std::string& file, int line, std::string what) {
        if (line > 0) things.push_back({std::move(kind), file, line, std::move(what)});
    }

    // Events and dialogs of an object tree, walked as the object builder walks it.
    void Objects(const std::string& file, const gh::Json& object, const std::string& pointer,
                 const std::string& parentPath, const std::unordered_map<std::string, int>& lines) {
        if (!object.is_object() || object.contains("template"))
            return;  // a copy: its parts are in its template
        std::string name = TextOf(object, "name");
        // Builds the path a reader sees in the report: "Button" under "Canvas" gives
        // "Canvas/Button". It plays no part in the matching, so objects with the same name do no
        // harm.
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (object.contains("components") && object["components"].is_array()) {
            const gh::Json& components = object["components"];
            for (size_t k = 0; k < components.size(); ++k) {
                std::string type = TextOf(components[k], "type");
                // Sorts the component types into the two kinds that the records name. Other
                // components are nothing a run can reach by itself and are passed over.
                const char* kind = type == "GameEvent" || type == "InputGameEvent" || type == "DialGameEvent"
                                       ? "event"
                                   : type == "Dialog" || type == "BaseDialog" ? "dialog"
                                                                              : nullptr;
                if (!kind) continue;
                // The event's type and timing are added when they are filled in, to tell apart
                // several events on one object.
                std::string what = type;
                for (const char* key : {"EventType", "EventExecuteTiming"})
                    if (std::string v = TextOf(components[k], key); !v.empty()) what += " " + v;
                // The pointer leads to the component in the file's JSON:
                // "/objects/0/children/2/components/1" is the second component of the third child
                // of the first object. The indices count from 0 and must follow the real arrays,
                // or the line would be another component's.
                auto at = lines.find(pointer + "/components/" + std::to_string(k));
                Add(kind, file, at == lines.end() ? 0 : at->second, what + " on " + path);
            }
        }
        if (object.contains("children") && object["children"].is_array())
            for (size_t i = 0; i < object["children"].size(); ++i)
                Objects(file, object["children"][i], pointer + "/children/" + std::to_string(i), path, lines);
    }

    void ObjectFile(const std::string& file, bool isScene) {
        gh::Json j;
        try {
            j = gh::ReadContentJson(file);
        } catch (const std::exception&) {
            unreadable.push_back(file);
            return;
        }
        // The parsed JSON does not hold its lines, so they are taken from the raw text, as a map
        // from JSON pointer to line.
        auto lines = gh::ContentLines(gh::ContentPath::ReadText(file));
        // A template or resource file is one object, so its walk starts at the empty pointer. A
        // scene holds its objects in an array and is itself a thing.
        if (!isScene) return Objects(file, j, "", "", lines);
        Add("scene", file, 1, "scene " + fs::path(file).stem().string());
        if (j.is_object() && j.contains("objects") && j["objects"].is_array())
            for (size_t i = 0; i < j["objects"].size(); ++i)
                Objects(file, j["objects"][i], "/objects/" + std::to_string(i), "", lines);
    }

    // Every row of a scenario asset, and every option of its choice rows.
    void Scenario(const std::string& file) {
        gh::Json j;
        try {
            j = gh::ReadContentJson(file);
        } catch (const std::exception&) {
            unreadable.push_back(file);
            return;
        }
        // The assets folder holds other tables too; what is not a scenario is passed over and does
        // not count as unreadable.
        if (TextOf(j, "type") != "AdvDatastore" || !j.contains("fields")) return;
        const gh::Json& rows = j["fields"].value("advScenarioData", gh::Json::array());
        auto lines = gh::ContentLines(gh::ContentPath::ReadText(file));
        // Gives 0 for a pointer that has no line, which Add then drops.
        auto lineOf = [&](const std::string& pointer) {
            auto at = lines.find(pointer);
            return at == lines.end() ? 0 : at->second;
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            const gh::Json& row = rows[i];
            std::string pointer = "/fields/advScenarioData/" + std::to_string(i);
            std::string command = TextOf(row, "コマンド");
            std::string said = TextOf(row, "文章");
            std::string value = TextOf(row, "値1");
            // Rows are counted from 1 for the reader and from 0 in the pointer: index 4 is told as
            // "row 5". The spoken line is added if there is one, otherwise the first value.
            std::string what = "row " + std::to_string(i + 1) + " " + command;
            if (!said.empty())
                what += ": " + Short(said);
            else if (!value.empty())
                what += " " + Short(value);
            Add("row", file, lineOf(pointer), what);
            if (command != "SELECT") continue;
            for (int k = 1; k <= 3; ++k) {
                std::string title = TextOf(row, ("選択肢" + std::to_string(k)).c_str());
                if (title.empty()) continue;
                // An option is placed by its own field, not by its row:
                // "/fields/advScenarioData/4/選択肢2" is option 2 of row 5. Options written on
                // separate lines thus count separately.
                Add("choice", file, lineOf(pointer + "/選択肢" + std::to_string(k)),
                    "choice " + std::to_string(k) + " \"" + Short(title) + "\" of row " +
                        std::to_string(i + 1));
            }
        }
    }

    // Every kept cut of a macro, and every [seladd] choice in it.
    void Macro(const std::string& file) {
        std::string text = gh::ContentPath::ReadText(file);
        std::vector<std::shared_ptr<Orvo::ADVGame::ICutVO>> cuts;
        try {
            cuts = MacroParser(text).Deserialize();
        } catch (const std::exception&) {
            unreadable.push_back(file);
            return;
        }
        // Taken from the same text as the cuts, and indexed by the cut's number rather than by its
        // position in `cuts`, since the parser may keep fewer cuts than the source has.
        auto places = MacroParser::CutPlaces(text);
        using Orvo::ADVGame::CommandType;
        using Orvo::ADVGame::CommandValueType;
        for (const auto& cut : cuts) {
            // A cut whose number has no place in the source cannot be given a line and is left
            // out, together with its choices.
            if (cut->Number() < 0 || static_cast<size_t>(cut->Number()) >= places.size()) continue;
            const auto& place = places[static_cast<size_t>(cut->Number())];
            std::string what = "cut " + std::to_string(cut->Number());
            if (!cut->SelTagValue().empty()) what += " [seltag " + cut->SelTagValue() + "]";
            if (!cut->WindowVO().WindowText().empty()) what += ": " + Short(cut->WindowVO().WindowText());
            Add("cut", file, place.line, what);
            // Counts the SELADD commands of this cut, to pair the first with the first of the
            // place's choice lines, and so on. It goes up even when a choice has no line, so the
            // pairs stay in step.
            size_t k = 0;
            for (const auto& command : cut->Commands()) {
                if (command->CommandHeadVO().CommandType() != CommandType::SELADD) continue;
                std::string title;
                for (const auto& value : command->CommandValues())
                    if (value->CommandValueType() == CommandValueType::TEXT) title = value->Value();
                if (k < place.choiceLines.size())
                    Add("choice", file, place.choiceLines[k],
                        "choice \"" + Short(title) + "\" of cut " + std::to_string(cut->Number()));
                ++k;
            }
        }
    }

    // Reads files by their content paths, so ContentPath's root must already be set to the same
    // folder as `root`.
    static Inventory Of(const fs::path& root) {
        Inventory inventory;
        for (const std::string& file : FilesIn(root, "scenes", ".json")) inventory.ObjectFile(file, true);
        for (const char* folder : {"templates", "resources"})
            for (const std::string& file : FilesIn(root, folder, ".json")) inventory.ObjectFile(file, false);
        for (const std::string& file : FilesIn(root, "assets", ".json")) inventory.Scenario(file);
        for (const std::string& file : FilesIn(root, "macros", ".txt")) inventory.Macro(file);
        return inventory;
    }
};

// The things named by the records of runs on `content`: a folder stands for the records (*.cov)
// in it. Records of other content folders (a test's fixture) are passed over and counted.
std::set<std::string> ReadRecords(const std::vector<std::string>& names, const fs::path& content,
                                  size_t& otherContent) {
    std::vector<fs::path> files;
    for (const std::string& name : names) {
        std::error_code ec;
        // A name that is no folder is taken as a file even if it does not exist; the reading below
        // then reports it by name.
        if (!fs::is_directory(name, ec)) {
            files.emplace_back(name);
            continue;
        }
        std::vector<fs::path> inside;
        for (const auto& entry : fs::directory_iterator(name, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".cov") inside.push_back(entry.path());
        // An empty folder is an error, since it would otherwise make the whole content look
        // unreached. Folders inside the named one are not searched.
        if (inside.empty()) throw ToolError("the folder " + name + " holds no coverage records (*.cov)");
        // A folder is listed in no set order; sorting makes the first error reported the same on
        // each run.
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    }
    std::set<std::string> reached;
    for (const fs::path& file : files) {
        std::string text;
        try {
            text = gh::Folders::ReadFile(file);
        } catch (const std::exception& e) {
            throw ToolError("cannot read the coverage record " + file.string() + ": " + e.what());
        }
        if (text.rfind(kRecordHeader, 0) != 0)
            throw ToolError(file.string() + " is no coverage record (its first line is not \"" +
                            kRecordHeader + "\")");
        std::error_code ec;
        // The folder is made absolute and cleared of links and dots, so that the same content
        // named in two ways still compares equal.
        const std::string ours =
            "# content " + fs::weakly_canonical(fs::absolute(content), ec).generic_string();
        size_t start = text.find('\n');
        // The second line of a record may name the content it was made with; 10 is the length of
        // "# content ". A different folder makes the record be passed over, while a record without
        // that line is accepted.
        if (size_t end = text.find('\n', start + 1); start != std::string::npos &&
                                                     text.compare(start + 1, 10, "# content ") == 0 &&
                                                     text.substr(start + 1, end - start - 1) != ours) {
            ++otherContent;
            continue;
        }
        // `start` stands on the line break before the next line, at first the one that ends the
        // header. A last line without a line break is still read, after which `start` is npos and
        // the loop ends.
        while (start != std::string::npos && start + 1 < text.size()) {
            size_t end = text.find('\n', start + 1);
            std::string line =
                text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
            // The lines go into one set, so a thing reached in several runs counts once.
            if (!line.empty() && line[0] != '#') reached.insert(line);
            start = end;
        }
    }
    return reached;
}

struct AllowEntry {
    std::string pattern;  // FILE:LINE, or a pattern with * and ? over it
    std::string reason;
    int line = 0;
    // Set by Allowed, so that entries which excused nothing can be warned of at the end.
    bool used = false;
};

// One "FILE:LINE REASON" or "PATTERN REASON" a line; '#' starts a comment line.
std::vector<AllowEntry> ReadAllowList(const std::string& file) {
    std::string text;
    try {
        text = gh::Folders::ReadFile(file);
    } catch (const std::exception& e) {
        throw ToolError("cannot read the allow-list " + file + ": " + e.what());
    }
    std::vector<AllowEntry> entries;
    int number = 0;
    // Going one past the end stops the loop. A file that ends with a line break gives one more,
    // empty line, which is skipped like other blank lines.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
        // Counted before blank and comment lines are skipped, so that messages give the line an
        // editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        size_t gap = line.find_first_of(" \t", first);
        // The entry splits at the first blank: "scenes/A.json:12  needs a save" gives the pattern
        // "scenes/A.json:12" and the reason "needs a save". A pattern can therefore hold no
        // spaces; a ? can stand for one.
        size_t reason = gap == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", gap);
        if (reason == std::string::npos)
            throw ToolError(file + ":" + std::to_string(number) +
                            ": an allow-list entry needs a reason after \"" + line.substr(first) + "\"");
        entries.push_back({line.substr(first, gap - first), line.substr(reason), number});
    }
    return entries;
}

const AllowEntry* Allowed(std::vector<AllowEntry>& allow, const Thing& thing) {
    std::string place = thing.file + ":" + std::to_string(thing.line);
    for (AllowEntry& entry : allow)
        if (entry.pattern == place || fnmatch(entry.pattern.c_str(), place.c_str(), 0) == 0) {
            entry.used = true;
            return &entry;
        }
    return nullptr;
}

// With nothing to reach the share is 100%, which also avoids dividing by zero. For example, 3 of 8
// gives "3/8 reached (37.5%)".
std::string Share(size_t reached, size_t all) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%zu/%zu reached (%.1f%%)", reached, all,
                  all == 0 ? 100.0 : 100.0 * static_cast<double>(reached) / static_cast<double>(all));
    return buffer;
}

int RunCoverage(const std::vector<std::string>& args) {
    ArgRules rules;
    rules.valued = {"--content", "--allow"};
    rules.flags = {"--check"};
    ParsedArgs parsed = ParseArgs(args, rules);
    if (parsed.words.empty())
        throw UsageError("name at least one coverage record (a file or a folder of them)");
    const fs::path content = ContentFolder(parsed.Value("--content"));
    // Must come before the inventory, which reads its files through ContentPath.
    gh::ContentPath::SetRoot(content);
    // Loading may log to the console and so mix into the report; files that do not load are told
    // in the report itself.
    gh::Log::SetConsoleEnabled(false);
    Inventory inventory = Inventory::Of(content);
    gh::Log::SetConsoleEnabled(true);
    size_t otherContent = 0;
    std::set<std::string> reached = ReadRecords(parsed.words, content, otherContent);
    std::vector<AllowEntry> allow;
    if (!parsed.Value("--allow").empty()) allow = ReadAllowList(parsed.Value("--allow"));

    // Things written on one line count once, as the record names them.
    std::map<std::string, std::vector<const Thing*>> byFile;
    // The first thing with a key is kept and gives the description; later ones with the same key
    // are dropped. The lists hold pointers into inventory.things, so nothing may be added to it
    // from here on.
    std::set<std::string> seen;
    for (const Thing& thing : inventory.things)
        if (seen.insert(thing.Key()).second) byFile[thing.file].push_back(&thing);

    size_t all = 0, hit = 0, missing = 0, allowed = 0;
    for (auto& [file, things] : byFile) {
        // Reports each file from top to bottom. Things of different kinds on one line keep the
        // order in which they were found.
        std::stable_sort(things.begin(), things.end(),
                         [](const Thing* a, const Thing* b) { return a->line < b->line; });
        size_t fileHit = 0;
        std::vector<const Thing*> never;
        for (const Thing* thing : things) {
            // The allow-list is asked only about things not reached, so an entry for something
            // that a run has since reached stays unused and is warned of as out of date.
            if (reached.contains(thing->Key()))
                ++fileHit;
            else if (Allowed(allow, *thing))
                ++allowed;
            else
                never.push_back(thing);
        }
        // Allow-listed things still count in the whole: of 10 things with 7 reached and 2 allowed,
        // the line says "7/10 reached (70.0%)" and one thing is listed as never reached.
        all += things.size();
        hit += fileHit;
        missing += never.size();
        std::printf("%s: %s\n", file.c_str(), Share(fileHit, things.size()).c_str());
        for (const Thing* thing : never)
            std::printf("%s:%d: never reached: %s\n", thing->file.c_str(), thing->line, thing->what.c_str());
    }
    for (const std::string& file : inventory.unreadable)
        std::printf("%s: does not load, so what it holds is not counted (glassharbor-tool lint tells why)\n",
                    file.c_str());
    for (const AllowEntry& entry : allow)
        if (!entry.used)
            std::printf("%s:%d: warning: the allow-list entry \"%s\" matches nothing left unreached\n",
                        parsed.Value("--allow").c_str(), entry.line, entry.pattern.c_str());
    if (otherContent > 0)
        std::printf("(%zu record%s of other content folders passed over)\n", otherContent,
                    otherContent == 1 ? "" : "s");
    std::printf("total: %s, %zu never reached, %zu allow-listed\n", Share(hit, all).c_str(), missing,
                allowed);
    // Without --check the status is 0 whatever was found. With it, a file that does not load also
    // gives 1, and the allow-list cannot excuse that, as such a file adds no things to match.
    // Unused entries and passed-over records do not change the status.
    return parsed.Has("--check") && (missing > 0 || !inventory.unreadable.empty()) ? 1 : 0;
}

}  // namespace
}  // namespace tool

// Stands outside the namespaces, hence the full name of the function. The usage text quotes the
// report's line forms and the rules of the allow-list, so it has to change together with the
// printing and parsing above.
GH_TOOL_COMMAND({"coverage", "tells what play runs reached of the content",
                 "usage: glassharbor-tool coverage RECORD... [--content DIR] [--allow FILE] [--check]\n"
                 "\n"
                 "Merges the records that `glassharbor --coverage RECORD` runs wrote (a folder stands\n"
                 "for the *.cov files in it), loads the content folder (default: the sample game's)\n"
                 "and prints, per scene, template, scenario asset and macro file, what share of its\n"
                 "things the runs reached, then each thing never reached:\n"
                 "  FILE: R/N reached (P%)\n"
                 "  FILE:LINE: never reached: KIND WHAT\n"
                 "and a last line \"total: R/N reached (P%), M never reached, A allow-listed\".\n"
                 "Things: each scene file (loaded), each GameEvent, InputGameEvent and DialGameEvent (its\n"
                 "conditions held and it ran; an input event once something was entered), each\n"
                 "Dialog and BaseDialog (shown), each scenario row (run) and each option of a\n"
                 "SELECT row (the story went on at its label), each macro cut (shown) and [seladd]\n"
                 "choice (taken). Things written on one line count as one.\n"
                 "\n"
                 "  --allow FILE  an allow-list: one \"FILE:LINE REASON\" or \"PATTERN REASON\" a\n"
                 "                line (PATTERN with * and ? over FILE:LINE; '#' starts a comment).\n"
                 "                Listed things are not reported or counted as never reached; the\n"
                 "                reason is required. An entry that matches nothing is warned of.\n"
                 "  --check       exit 1 when something is neither reached nor allow-listed (or a\n"
                 "                content file does not load)\n",
                 tool::RunCoverage});
