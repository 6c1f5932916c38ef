// scenario ASSET [--json] [--content DIR]: lists an imported scenario's rows as the runner reads
// them, fails naming every row whose jump label no DESTINATION row carries, and warns about
// jump loops that never wait and filter words that name no filter.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "story/scenario/AdvDatastore.h"
#include "story/scenario/ScenarioNumber.h"
#include "story/scenario/VocabularyParser.h"
#include "story/views/FilterType.h"
#include "tools/ScenarioChecks.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

using Orvo::ADVGame::AdvDatastore;
using Orvo::ADVGame::NewCommand;
using Orvo::ADVGame::NewCutVO;

// asset starts as the user typed it; LoadScenario replaces it with the content path.
struct ScenarioArgs {
    std::string asset;
    std::string content;  // empty: the sample game's
    bool json = false;
};

ScenarioArgs ReadArgs(const std::vector<std::string>& args) {
    ParsedArgs parsed = ParseArgs(args, {.valued = {"--content"},
                                         .flags = {"--json"},
                                         .maxWords = 1,
                                         .tooMany = "more than one ASSET given"});
    if (parsed.words.empty())
        throw UsageError("no ASSET given (usage: scenario ASSET [--json] [--content DIR])");
    return {parsed.words[0], parsed.Value("--content"), parsed.Has("--json")};
}

// Rewrites args.asset to its content path, so later messages and lookups share one form. The
// content root must be set before Exists and LoadAny, which look under it.
std::shared_ptr<AdvDatastore> LoadScenario(ScenarioArgs& args) {
    const std::filesystem::path content = ContentFolder(args.content);
    gh::ContentPath::SetRoot(content);
    args.asset = AssetContentPath(args.asset, content);
    try {
        // Asked first so that a mistyped name gets a message with the full path looked for.
        if (!gh::ContentPath::Exists(args.asset + ".json"))
            throw ToolError("unknown asset \"" + args.asset + "\": there is no " +
                            (gh::ContentPath::Root() / (args.asset + ".json")).string());
        // LoadAny can return an asset of another kind; the cast then gives null, reported as not
        // being a scenario.
        auto scenario = std::dynamic_pointer_cast<AdvDatastore>(gh::Assets::LoadAny(args.asset));
        if (!scenario) throw ToolError(args.asset + " is not a scenario (an AdvDatastore asset)");
        return scenario;
    } catch (const gh::ContentError& e) {
        throw ToolError(std::string("cannot load the asset: ") + e.what());
    }
}

// A label a row continues at, and where in the row it is written.
struct Use {
    std::string label;
    std::string where;
};

// The choices the panel shows: a title and a jump label.
std::vector<Use> UsesOf(const NewCutVO& row) {
    // A JUMP counts even with an empty label, which is then looked up like any other.
    if (row.Command() == NewCommand::JUMP) return {{row.PrimaryValue(), "JUMP"}};
    if (row.Command() != NewCommand::SELECT) return {};
    const std::string* cells[][2] = {{&row.選択肢1, &row.選択肢1飛び先},
                                     {&row.選択肢2, &row.選択肢2飛び先},
                                     {&row.選択肢3, &row.選択肢3飛び先}};
    std::vector<Use> uses;
    // A choice lacking its title or its label is skipped, but the others keep their numbers: with
    // 1 and 3 filled, the result names "SELECT choice 1" and "SELECT choice 3".
    for (int i = 0; i < 3; ++i)
        if (!cells[i][0]->empty() && !cells[i][1]->empty())
            uses.push_back({*cells[i][1], "SELECT choice " + std::to_string(i + 1)});
    return uses;
}

// JSON quoting escapes quotes and line breaks, so a cell with several lines stays on one line of
// output. dump throws on text that is not valid UTF-8.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// Builds one listing line, adding parts only where they apply: empty values are left out, and
// window text is shown just for TEXT rows.
std::string Line(size_t number, const NewCutVO& row) {
    std::string line = std::to_string(number) + ": " + gh::EnumText(row.Command());
    // NONE can come from an empty cell or an unrecognised word; showing the raw cell tells the two
    // apart.
    if (row.Command() == NewCommand::NONE && !row.コマンド.empty())
        line += " (cell " + Quoted(row.コマンド) + ")";
    line += "  " + gh::EnumText(row.Character()) + "/" + gh::EnumText(row.FaceExpression());
    if (!row.PrimaryValue().empty()) line += "  値1=" + Quoted(row.PrimaryValue());
    if (!row.SecondaryValue().empty()) line += "  値2=" + Quoted(row.SecondaryValue());
    if (row.Command() == NewCommand::TEXT) {
        auto window = row.WindowVO();
        line += "  " +
                (window.WindowCharacterName().empty() ? std::string() : window.WindowCharacterName() + ": ") +
                Quoted(window.WindowText());
    }
    if (row.Command() == NewCommand::DESTINATION) line += "  defines " + Quoted(row.PrimaryValue());
    std::vector<Use> uses = UsesOf(row);
    for (size_t i = 0; i < uses.size(); ++i) line += (i ? ", " : "  uses ") + Quoted(uses[i].label);
    return line;
}

// Unlike Line, gives the same keys for each row whatever its command, so a reader of the JSON need
// not test for them. ordered_json keeps them in the order written here.
nlohmann::ordered_json RowJson(size_t number, const NewCutVO& row) {
    auto window = row.WindowVO();
    return {{"row", number},
            {"Command", gh::EnumText(row.Command())},
            {"Character", gh::EnumText(row.Character())},
            {"FaceExpression", gh::EnumText(row.FaceExpression())},
            {"PrimaryValue", row.PrimaryValue()},
            {"SecondaryValue", row.SecondaryValue()},
            {"ETCValueOne", row.ETCValueOne()},
            {"ETCValueTwo", row.ETCValueTwo()},
            {"WindowCharacterName", window.WindowCharacterName()},
            {"WindowText", window.WindowText()}};
}

// Rows after which the runner gives the frame back (or stops, for a WAIT it cannot read).
bool Waits(const NewCutVO& row) {
    // EndlessLoops relies on this list: a waiting command missing from it causes false loop
    // warnings, and one wrongly added hides real loops.
    switch (row.Command()) {
        case NewCommand::TEXT:
        case NewCommand::HIDE_CHARACTER:
        case NewCommand::SELECT:
        case NewCommand::EFFECT_BLACK_OUT:
        case NewCommand::EFFECT_RECOVER_BLACK_OUT:
        case NewCommand::EFFECT_SHAKE:
            return true;
        case NewCommand::WAIT:
            try {
                // A WAIT of zero or less does not break a loop, since no time passes.
                return Orvo::ADVGame::ScenarioNumber::Milliseconds(row.PrimaryValue()) > 0;
            } catch (const gh::ContentError&) {
                return true;
            }
        default:
            return false;
    }
}

// Loops of JUMP rows with no waiting row anywhere on the way round: the scene never ends by
// itself and repeats them a round a frame until the player skips. Each loop is named once.
std::vector<ScenarioFinding> EndlessLoops(const std::vector<NewCutVO>& rows) {
    // Index of the first DESTINATION with the label, or rows.size() when there is none. In that
    // case the search in nextJump has no rows to visit and finds nothing.
    auto destination = [&](const std::string& label) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Command() == NewCommand::DESTINATION && rows[i].PrimaryValue() == label) return i;
        return rows.size();
    };
    // The JUMP row that the jump at `jump` reaches before any row that waits, if any.
    auto nextJump = [&](size_t jump) -> std::optional<size_t> {
        // Follows the rows downward from the destination, as play would, until a row waits,
        // another JUMP is met or the rows end.
        for (size_t i = destination(rows[jump].PrimaryValue()); i < rows.size(); ++i) {
            if (Waits(rows[i])) return std::nullopt;
            if (rows[i].Command() == NewCommand::JUMP) return i;
        }
        return std::nullopt;
    };
    // Loops already reported, each as the set of its JUMP rows, so the same loop matches whichever
    // row the walk started from.
    std::set<std::set<size_t>> named;
    std::vector<ScenarioFinding> out;
    for (size_t start = 0; start < rows.size(); ++start) {
        if (rows[start].Command() != NewCommand::JUMP) continue;
        std::set<size_t> jumps{start};
        // Same rows as jumps, but in the order visited, which the message needs and a set does not
        // keep.
        std::vector<size_t> walk{start};
        std::optional<size_t> at = nextJump(start);
        // Ends when the path waits or runs out, returns to start, or meets a JUMP already on the
        // walk. Example: row 1 defines A, row 2 jumps to B, row 3 defines B, row 4 jumps to A.
        // From row 2 the walk goes to row 4 and back, giving "rows 2, 4"; from row 4 the same set
        // appears and is dropped.
        while (at && *at != start && jumps.insert(*at).second) {
            walk.push_back(*at);
            at = nextJump(*at);
        }
        // A walk that runs into a loop without coming back leaves it to that loop's own rows.
        if (!at || *at != start || !named.insert(jumps).second) continue;
        std::string numbers, labels;
        for (size_t i = 0; i < walk.size(); ++i) {
            numbers += (i ? ", " : "") + std::to_string(walk[i] + 1);
            labels += (i ? ", " : "") + Quoted(rows[walk[i]].PrimaryValue());
        }
        // Starts are tried from the top, so the finding is placed at the loop's first JUMP row.
        out.push_back({start + 1, false,
                       (walk.size() == 1 ? "row " : "rows ") + numbers + " (JUMP to " + labels +
                           ") loop with no row on the way that waits for a tap or for time: the scene "
                           "repeats them a round a frame and only a skip ends it"});
    }
    return out;
}

// Whether a filter cell names a filter, read as the runner reads it: a name or a value's number.
bool NamesFilter(std::string_view cell) {
    using Orvo::ADVGame::FilterType;
    using Orvo::ADVGame::VocabularyParser;
    std::string_view word = VocabularyParser::Trim(cell);
    FilterType value{};
    // Names are tried before numbers, on the trimmed word.
    if (gh::EnumFromName(word, value)) return true;
    long long number = 0;
    if (!VocabularyParser::ParseDecimal(word, number)) return false;
    // A number must equal a listed value; one that merely parses does not name a filter.
    for (auto& [name, v] : gh::EnumNames<FilterType>::Get())
        if (static_cast<long long>(v) == number) return true;
    return false;
}

// SHOW_FILTER rows whose word names no filter: they read as NONE and show nothing.
std::vector<ScenarioFinding> UnknownFilters(const std::vector<NewCutVO>& rows) {
    // Built once, before the rows are looked at, since each message ends with the same list of
    // names.
    std::string known;
    for (auto& [name, value] : gh::EnumNames<Orvo::ADVGame::FilterType>::Get())
        known += (known.empty() ? "" : ", ") + std::string(name);
    std::vector<ScenarioFinding> out;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Command() == NewCommand::SHOW_FILTER && !NamesFilter(rows[i].PrimaryValue()))
            out.push_back({i + 1, false,
                           "row " + std::to_string(i + 1) +
                               " (SHOW_FILTER) names no filter: " + Quoted(rows[i].PrimaryValue()) +
                               " reads as NONE and shows nothing (filters: " + known + ")"});
    return out;
}

// SELECT rows that hold a choice back (値2 "N-Msec") must name a choice the row offers, by
// numbers the runner can read; else the scene stops there or the choice never appears.
std::vector<ScenarioFinding> HeldBackChoices(const std::vector<NewCutVO>& rows) {
    using Orvo::ADVGame::ScenarioNumber;
    std::vector<ScenarioFinding> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const NewCutVO& row = rows[i];
        // "sec" in the second value marks a row meant to hold a choice back; other SELECT rows are
        // passed over.
        if (row.Command() != NewCommand::SELECT || row.SecondaryValue().find("sec") == std::string::npos)
            continue;
        std::string head =
            "row " + std::to_string(i + 1) + " (SELECT) holds back " + Quoted(row.SecondaryValue());
        // The word is there but gave no choice number, so this is a warning and the checks on N
        // and M are skipped.
        if (row.ETCValueOne().empty()) {
            out.push_back(
                {i + 1, false, head + ", which reads as no choice: write N-Msec (choice N after M seconds)"});
            continue;
        }
        int choice = 0;
        try {
            // ETCValueOne is N and ETCValueTwo is M. M is read just to learn whether it throws;
            // its value is not needed here.
            choice = ScenarioNumber::Whole(row.ETCValueOne());
            ScenarioNumber::Whole(row.ETCValueTwo());
        } catch (const gh::ContentError&) {
            out.push_back(
                {i + 1, true, head + ": N and M must be whole numbers (N-Msec); the scene stops here"});
            continue;
        }
        // Must keep to the rule in UsesOf: a choice is offered when both its text and its label
        // are filled.
        const std::string* offered[][2] = {{&row.選択肢1, &row.選択肢1飛び先},
                                           {&row.選択肢2, &row.選択肢2飛び先},
                                           {&row.選択肢3, &row.選択肢3飛び先}};
        // The range is tested first because it guards the index: choice 0 or 4 would reach outside
        // the three cells.
        if (choice < 1 || choice > 3 || offered[choice - 1][0]->empty() || offered[choice - 1][1]->empty())
            out.push_back({i + 1, true,
                           head + ": the row offers no choice " + std::to_string(choice) +
                               " (a choice needs its text and its jump label)"});
    }
    return out;
}

// DESTINATION labels said twice: every jump goes to the first, and the later ones are never
// reached by a jump.
std::vector<ScenarioFinding> RepeatedLabels(const std::vector<NewCutVO>& rows) {
    // Label to the index of its first row. emplace leaves an existing entry alone, so with a label
    // on rows 2, 5 and 9, the findings for 5 and 9 both name row 2.
    std::map<std::string, size_t> first;
    std::vector<ScenarioFinding> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Command() != NewCommand::DESTINATION) continue;
        auto [at, fresh] = first.emplace(rows[i].PrimaryValue(), i);
        if (!fresh)
            out.push_back({i + 1, false,
                           "row " + std::to_string(i + 1) + " (DESTINATION) repeats the label " +
                               Quoted(rows[i].PrimaryValue()) + " of row " + std::to_string(at->second + 1) +
                               ": jumps go to that row only"});
    }
    return out;
}

}  // namespace

// Judges the rows alone, without printing or loading anything; RunScenario decides what a finding
// does to the exit.
std::vector<ScenarioFinding> CheckScenarioRows(const std::vector<NewCutVO>& rows) {
    // Gathered in a pass of its own, because a jump may go to a label further down.
    std::set<std::string> destinations;
    for (auto& row : rows)
        if (row.Command() == NewCommand::DESTINATION) destinations.insert(row.PrimaryValue());
    std::vector<ScenarioFinding> out;
    // One finding per use, so a SELECT with two unknown labels gives two for the same row.
    for (size_t i = 0; i < rows.size(); ++i)
        for (const Use& use : UsesOf(rows[i]))
            if (!destinations.contains(use.label))
                out.push_back({i + 1, true,
                               "row " + std::to_string(i + 1) + " (" + use.where + ") jumps to " +
                                   Quoted(use.label) + ", which no DESTINATION row carries"});
    // Warnings do not fail the check: the scene plays, though not as its author meant.
    for (auto found : {HeldBackChoices(rows), EndlessLoops(rows), UnknownFilters(rows), RepeatedLabels(rows)})
        out.insert(out.end(), found.begin(), found.end());
    // Findings are grouped by check, not sorted by row. Errors can also come from HeldBackChoices,
    // so a caller must look at the error flag and not at the position.
    return out;
}

// Prints the listing first, even for a scenario that fails, then warnings, and last throws one
// ToolError that joins the errors.
int RunScenario(const std::vector<std::string>& raw) {
    ScenarioArgs args = ReadArgs(raw);
    auto scenario = LoadScenario(args);
    const auto& rows = scenario->AdvScenarioData();

    std::string out;
    // Made an array explicitly, so a scenario without rows prints [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (args.json)
            list.push_back(RowJson(i + 1, rows[i]));
        else
            out += Line(i + 1, rows[i]) + "\n";
    }
    if (args.json) out = list.dump(2, ' ', false) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Sends the listing out before the warnings go to standard error, so they follow it when both
    // reach one terminal.
    std::fflush(stdout);
    // Takes errors of either kind: labels with no destination and choices wrongly held back.
    std::vector<std::string> dangling;
    for (const ScenarioFinding& found : CheckScenarioRows(rows))
        if (found.error)
            dangling.push_back(found.message);
        else
            std::fprintf(stderr, "glassharbor-tool scenario: warning: %s\n", found.message.c_str());

    if (dangling.empty()) return 0;
    std::string reason;
    for (size_t i = 0; i < dangling.size(); ++i) reason += (i ? "; " : "") + dangling[i];
    throw ToolError(reason);
}

}  // namespace tool

// The keys and exit rules described here are written by hand; keep them in step with RowJson and
// CheckScenarioRows.
GH_TOOL_COMMAND({"scenario", "lists a scenario's rows and checks its jump labels",
                 "usage: glassharbor-tool scenario ASSET [--json] [--content DIR]\n"
                 "\n"
                 "Prints the rows of the scenario asset ASSET (a content path such as\n"
                 "assets/KeeperScenario, or the file content/assets/KeeperScenario.json) as the story\n"
                 "runner reads them: row number from 1, the parsed command, character and face,\n"
                 "the two values, the line of a TEXT row, the label a DESTINATION row defines and\n"
                 "the labels a JUMP or SELECT row uses. A cell that reads as no command is shown\n"
                 "next to NONE.\n"
                 "With --json it prints one JSON array with an object per row:\n"
                 "  {\"row\": N, \"Command\": NAME, \"Character\": NAME, \"FaceExpression\": NAME,\n"
                 "   \"PrimaryValue\": ..., \"SecondaryValue\": ..., \"ETCValueOne\": ...,\n"
                 "   \"ETCValueTwo\": ..., \"WindowCharacterName\": ..., \"WindowText\": ...}\n"
                 "Exits 1 naming every row of a JUMP or a shown choice whose label no DESTINATION\n"
                 "row carries (the scenario would end there), and every SELECT row that holds back\n"
                 "(値2 N-Msec) a choice it does not offer or writes N or M as no number.\n"
                 "Warns on standard error, without failing, about JUMP rows that loop with no row\n"
                 "on the way that waits for a tap or for time (the scene would repeat them until\n"
                 "skipped), SHOW_FILTER rows whose word names no filter, DESTINATION labels said\n"
                 "twice and held-back values without the N-M form.\n"
                 "--content names the content folder (default: the sample game's).\n",
                 tool::RunScenario});
