// reference [--out DIR] [--check] [--player FILE]: writes the authors' reference (Markdown) from
// the engine's own declarations: components, data assets, records, enumerations, scenario
// commands, macro commands and play-script commands.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/object/Docs.h"
#include "escape/scenario/Character.h"
#include "escape/scenario/Expression.h"
#include "escape/scenario/NewCommand.h"
#include "escape/scenario/NewCutVO.h"
#include "macro_story/parser/MacroParseData.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "macro_story/parser/ParseCommandList.h"
#include "story/runner/ScenarioCommands.h"
#include "story/views/FilterType.h"
#include "tools/Reference.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;
using gh::FieldDoc;
using gh::FieldInfo;

// An HTML comment, so the warning shows in the source of a page but not when it is rendered. The
// blank line after it separates it from the heading.
const char* const kGenerated =
    "<!-- Made by glassharbor-tool reference from the code; edit the declarations, not this file. -->\n\n";

// A text inside a table cell: no line breaks, and nothing Markdown or HTML would take as markup.
std::string Cell(const std::string& text) {
    // A bare `|` would end the table cell and a line break would end the row, so the first is
    // escaped and the second becomes a space. "a|b<c" comes out as "a\|b&lt;c".
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

std::string Code(const std::string& text) {
    // A text that holds a backtick needs a longer fence, or its own backtick would close the code
    // span. The spaces added inside that fence keep a backtick at either end of the text apart
    // from it; Markdown strips them again.
    const std::string fence = text.find('`') == std::string::npos ? "`" : "``";
    std::string inner = text;
    // Tables split at `|` even inside a code span, so it is escaped here as well. The search
    // resumes two characters on, past the backslash and the bar just written; resuming at the same
    // place would find that bar again and never end.
    for (size_t at = inner.find('|'); at != std::string::npos; at = inner.find('|', at + 2))
        inner.replace(at, 1, "\\|");
    return fence + (fence.size() > 1 ? " " : "") + inner + (fence.size() > 1 ? " " : "") + fence;
}

// Heading and Link both build their ids here, which is what makes links land. The kind prefix
// keeps a component and a record of the same name apart, and a C++ name such as A::B with kind "r"
// becomes "r-A--B".
std::string AnchorId(const std::string& kind, const std::string& name) {
    std::string id = kind + "-";
    // Bytes with the high bit set are parts of UTF-8 characters and are kept, so names in other
    // scripts stay readable and distinct. The cast is needed because isalnum is undefined for a
    // negative char.
    for (char c : name)
        id += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80)) ? c : '-';
    return id;
}

// The id is written out as an anchor of its own, so links do not depend on how a Markdown renderer
// derives ids from headings.
std::string Heading(const std::string& level, const std::string& kind, const std::string& name) {
    return level + " <a id=\"" + AnchorId(kind, name) + "\"></a>" + name + "\n\n";
}

// With an empty page the target is just "#" and the id, a link within the same page, as Index uses
// it.
std::string Link(const std::string& page, const std::string& kind, const std::string& name) {
    return "[" + Cell(name) + "](" + page + "#" + AnchorId(kind, name) + ")";
}

// Names a field's type for the table, with a link where the type has a section of its own. NameOf
// throws for an enumeration or record that Collect did not meet, so `d` must come from a Collect
// that walked these fields.
std::string TypeText(const FieldInfo& info, const Declarations& d) {
    std::string text;
    switch (info.kind) {
        case FieldInfo::Kind::Value:
            text = Cell(info.type);
            break;
        case FieldInfo::Kind::Enum:
            text = Link("enumerations.md", "e", d.NameOf(info.cppType));
            break;
        case FieldInfo::Kind::Record:
            text = Link("records.md", "r", d.NameOf(info.cppType));
            break;
        case FieldInfo::Kind::List:
            // The element's own "or null" is added by the inner call and the list's by the outer
            // one, so a nullable list of nullable numbers reads "list of ... or null or null".
            text = "list of " + TypeText(*info.element, d);
            break;
    }
    return info.nullable ? text + " or null" : text;
}

// A default as a file would write it, shortened where it runs long.
std::string DefaultText(const FieldDoc& f) {
    if (f.defaultVaries) return "made anew for each object";
    std::string text = f.defaultValue.dump();
    // Sizes are in bytes. A default of 72 bytes stays whole; a longer one keeps at most 68 and
    // gains the three bytes of the ellipsis, so no result is longer than 71 before Code wraps it.
    if (text.size() > 72) {
        // The loop below steps back while the first byte to be dropped continues a UTF-8
        // character. If a three-byte character starts at 67, the cut moves from 68 to 67 and the
        // whole character goes, not half of it.
        size_t cut = 68;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "…";
    }
    return Code(text);
}

std::string FieldTable(const std::string& owner, const std::vector<FieldDoc>& fields, const Declarations& d) {
    std::string out = "| Field | Type | Default | Meaning |\n|---|---|---|---|\n";
    for (const FieldDoc& f : fields) {
        std::string type = TypeText(f.info, d);
        // A null `least` means the field has no declared range. Otherwise the range follows the
        // type, as in "int, 0 to 10" for an int limited to those values.
        if (!f.least.is_null()) type += ", " + f.least.dump() + " to " + f.most.dump();
        out += "| " + Code(f.name) + " | " + type + " | " + DefaultText(f) + " | " +
               Cell(FieldDocOf(owner, f)) + " |\n";
    }
    return out + "\n";
}

// Makes the row of links at the top of a page. The kind must be the one TypeSection gets for the
// same types, since it is part of the anchor.
std::string Index(const std::vector<DeclaredType>& types, const std::string& kind) {
    std::string out;
    for (const DeclaredType& t : types) out += (out.empty() ? "" : " · ") + Link("", kind, t.name);
    return out + "\n\n";
}

std::string UsedBy(const Declarations& d, const std::string& name) {
    auto it = d.uses.find(name);
    // An enumeration that was passed to Collect as an extra and that no field holds has no entry
    // in `uses`, and its section simply leaves this line out.
    if (it == d.uses.end() || it->second.empty()) return "";
    std::string out = "Used by: ";
    for (size_t i = 0; i < it->second.size(); ++i) {
        const Use& u = it->second[i];
        // The kind is worked out from the page because a Use stores only the page; these letters
        // must match those the page functions pass to TypeSection. Whatever is neither a component
        // nor an asset is a field of a record.
        const std::string kind = u.page == "components.md" ? "c" : u.page == "assets.md" ? "a" : "r";
        out += (i ? ", " : "") + Link(u.page, kind, u.owner) + "." + Code(u.field);
    }
    return out + ".\n\n";
}

// Builds one section for a component, asset or record. `empty` is the sentence that stands in
// place of the field table when the type has no fields.
std::string TypeSection(const std::string& kind, const DeclaredType& t, const Declarations& d,
                        const std::string& empty) {
    std::string out = Heading("##", kind, t.name);
    // Unlike the texts in table cells, this one goes in unescaped, so it may hold Markdown of its
    // own.
    if (std::string doc = DocOf(t.name); !doc.empty()) out += doc + "\n\n";
    out += "C++: " + Code(t.cppName) + "\n\n";
    if (t.imported)
        out += "Imported from a sheet: `glassharbor-tool import assets/FILE [--csv sheets/FILE.csv]`.\n\n";
    // Collect notes uses of records and enumerations only, so components and assets have nothing
    // to list here.
    if (kind == "r") out += UsedBy(d, t.name);
    out += t.fields.empty() ? empty + "\n\n" : FieldTable(t.name, t.fields, d);
    return out;
}

std::string ComponentsPage(const Declarations& d) {
    std::string out =
        std::string(kGenerated) +
        "# Components\n\n"
        "A scene or template object lists its components as `{\"type\": \"Name\", FIELD: VALUE, ...}`. "
        "A field left out keeps its default; an unknown type, field or enumerator is a load error "
        "naming the file, the object and the field. Object references are `{\"ref\": \"id\"}` to an "
        "object of the same file that has that `\"id\"`, with `\"component\": \"Type\"` to name one of "
        "its components.\n\n" +
        std::to_string(d.components.size()) + " components: " + Index(d.components, "c");
    for (const DeclaredType& c : d.components)
        out += TypeSection("c", c, d, "No fields: written `{\"type\": \"" + c.name + "\"}`.");
    return out;
}

std::string AssetsPage(const Declarations& d) {
    std::string out =
        std::string(kGenerated) +
        "# Data assets\n\n"
        "A data asset file `assets/NAME.json` is `{\"type\": \"TYPE\", \"fields\": {FIELD: VALUE, ...}}`; "
        "fields refer to one with `{\"asset\": \"assets/NAME\"}`. An asset imported from a sheet is "
        "written by `glassharbor-tool import`, from `sheets/NAME.csv`.\n\n" +
        std::to_string(d.assets.size()) + " data asset types: " + Index(d.assets, "a");
    for (const DeclaredType& a : d.assets) out += TypeSection("a", a, d, "No fields.");
    return out;
}

std::string RecordsPage(const Declarations& d) {
    std::string out =
        std::string(kGenerated) +
        "# Records\n\n"
        "Records are the JSON objects that fields of components, data assets and other records hold "
        "(`{FIELD: VALUE, ...}`, fields left out keep their defaults).\n\n" +
        std::to_string(d.records.size()) + " records: " + Index(d.records, "r");
    for (const DeclaredType& r : d.records) out += TypeSection("r", r, d, "No fields.");
    return out;
}

std::string EnumerationsPage(const Declarations& d) {
    std::string out =
        std::string(kGenerated) +
        "# Enumerations\n\n"
        "A field of an enumeration takes an enumerator's name (as written here) or its number; any "
        "other is a load error that lists the names.\n\n";
    std::string index;
    for (const DeclaredEnum& e : d.enums) index += (index.empty() ? "" : " · ") + Link("", "e", e.name);
    out += std::to_string(d.enums.size()) + " enumerations: " + index + "\n\n";
    for (const DeclaredEnum& e : d.enums) {
        out += Heading("##", "e", e.name);
        if (std::string doc = DocOf(e.name); !doc.empty()) out += doc + "\n\n";
        out += "C++: " + Code(e.cppName) + "\n\n" + UsedBy(d, e.name);
        out += "| Name | Number | Meaning |\n|---|---|---|\n";
        // The text of an enumerator is looked up under the name chosen by Collect. When a short
        // name is shared by two types, the key therefore starts with the full C++ name.
        for (const auto& [name, number] : e.enumerators)
            out += "| " + Code(name) + " | " + std::to_string(number) + " | " +
                   Cell(DocOf(e.name + "." + name)) + " |\n";
        out += "\n";
    }
    return out;
}

// Besides printing the table, this checks the command descriptions against the code: a command
// described twice, a column that is not in the row type, or a command left without a description
// stops the run with a ToolError.
std::string ScenarioPage(const Declarations& d) {
    using Orvo::ADVGame::NewCommand;
    // The columns come from the fields of the row type in their declared order. The text below
    // presents the first of them as the cell that names the command, so that field must stay
    // first.
    const std::vector<FieldDoc> columns = gh::DescribeRecord<Orvo::ADVGame::NewCutVO>();
    std::set<std::string> columnNames;
    for (const FieldDoc& c : columns) columnNames.insert(c.name);
    std::string out =
        std::string(kGenerated) +
        "# Scenario commands\n\n"
        "A scenario is a data asset of type " +
        Link("assets.md", "a", "AdvDatastore") +
        " imported from a sheet: each row of `advScenarioData` is one command, its cells texts under "
        "the sheet's column headers: ";
    for (size_t i = 0; i < columns.size(); ++i) out += (i ? ", " : "") + Code(columns[i].name);
    // The three enumerations linked here need not be held by any field, so NameOf relies on
    // RunReference passing them to Collect as extras.
    out += ".\nThe " + Code(columns[0].name) +
           " cell names the command (its name or number, spaces around it ignored); a speaker is a " +
           Link("enumerations.md", "e", d.NameOf(typeid(Orvo::ADVGame::Character))) + ", a face an " +
           Link("enumerations.md", "e", d.NameOf(typeid(Orvo::ADVGame::Expression))) + ", a filter a " +
           Link("enumerations.md", "e", d.NameOf(typeid(Orvo::ADVGame::FilterType))) +
           " (an unknown word reads as NONE). Rows play one after another; `glassharbor-tool scenario ASSET` "
           "lists "
           "them as the runner reads them.\n\n";
    std::set<NewCommand> described;
    out += "| Command | Number | What it does | Columns it reads |\n|---|---|---|---|\n";
    for (const auto& doc : Orvo::ADVGame::ScenarioCommandDocs()) {
        // insert reports false for a command already in the set, which catches duplicates and at
        // the same time records what the last loop checks for completeness.
        if (!described.insert(doc.command).second)
            throw ToolError("scenario command " + gh::EnumText(doc.command) + " is described twice");
        std::string reads;
        for (const auto& [column, holds] : doc.columns) {
            if (!columnNames.contains(column))
                throw ToolError("scenario command " + gh::EnumText(doc.command) + " reads \"" + column +
                                "\", which is no column of a scenario row");
            // The <br> is added outside Cell, which would otherwise turn it into visible text; it
            // puts each column on its own line within one table cell.
            reads += (reads.empty() ? "" : "<br>") + Code(column) + ": " + Cell(holds);
        }
        out += "| " + Code(gh::EnumText(doc.command)) + " | " +
               std::to_string(static_cast<int>(doc.command)) + " | " + Cell(doc.does) + " | " +
               (reads.empty() ? "none" : reads) + " |\n";
    }
    // Runs over the names of the enumeration, not over the descriptions, so a command newly added
    // to the enumeration fails here until it is described.
    for (auto& [name, command] : gh::EnumNames<NewCommand>::Get())
        if (!described.contains(command))
            throw ToolError(std::string("scenario command ") + name +
                            " has no description (story/runner/ScenarioCommands.cpp)");
    return out + "\n";
}

std::string MacrosPage(const Declarations& d) {
    using Orvo::ADVGame::ParseUtil::MacroParseData;
    using Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil;
    using Orvo::ADVGame::ParseUtil::ParseCommandList;
    auto list = [](const std::vector<std::string>& words) {
        std::string out;
        for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
        return out;
    };
    // The start and end words are taken from the parser's own constants, so the syntax shown
    // follows a change made there. The sentences around them are fixed text and have to be kept in
    // step by hand.
    std::string out =
        std::string(kGenerated) +
        "# Macro commands\n\n"
        "A macro (a text file under `macros/`, played by a StubADVStarter's `sampleMacro`) is read line by "
        "line:\n\n"
        "- a line starting with `" +
        std::string(MacroParseData::COMMENT_START_WORD) +
        "` is a comment;\n"
        "- `" +
        MacroParseData::COMMAND_START_WORD + "WORD VALUE...]" +
        "` is a command: its word, then value words, split at spaces and ideographic spaces;\n"
        "- `" +
        MacroParseData::CHARACTER_NAME_START_WORD + "NAME" + MacroParseData::CHARACTER_NAME_END_WORD +
        "` names the speaker of the cut;\n"
        "- an empty line ends the cut; every other line is the cut's text.\n\n"
        "A cut is shown at once and the story waits for a tap; `glassharbor-tool macro FILE` prints "
        "the cuts as the parser reads them. An unknown word is a load error naming the word.\n\n"
        "## Command words\n\n| Word | Read as | What it does |\n|---|---|---|\n";
    for (const auto& [word, type] : OrvoADVMacroParseUtil::CommandWordTable()) {
        const std::string key = "CommandString." + std::string(gh::EnumName(word));
        std::string doc = DocOf(key);
        // A missing text is an error here, while for fields and types it only leaves the meaning
        // blank. The message gives the exact key to add.
        if (doc.empty())
            throw ToolError("the macro command word " + std::string(gh::EnumName(word)) +
                            " has no description (a GH_DOCS key " + key + ")");
        out +=
            "| " + Code(gh::EnumName(word)) + " | " + Code(gh::EnumText(type)) + " | " + Cell(doc) + " |\n";
    }
    out +=
        "\nA character's name as the word puts that character on stage or changes it: `[NAME 出 time=400 "
        "通常服 微笑]`. The names: " +
        list(ParseCommandList::characterList()) + ".\n\n";
    out +=
        "## Value words\n\nEach value word is read by the first rule that fits, in this order:\n\n"
        "| Written | Read as | Meaning |\n|---|---|---|\n";
    using Rule = OrvoADVMacroParseUtil::ValueRule;
    // The order of the table is the order of the rules, and it matters to the reader, since a word
    // that fits two rules is read by the earlier one.
    for (const Rule& rule : OrvoADVMacroParseUtil::ValueRules()) {
        std::string written;
        switch (rule.match) {
            case Rule::Match::Whole:
                written = Code(std::string(rule.word));
                break;
            case Rule::Match::Contains:
                written = "a word holding " + Code(std::string(rule.word)) + ", the value after `=`";
                if (!rule.erase.empty()) written += " (" + Code(std::string(rule.erase)) + " taken out)";
                break;
            case Rule::Match::Costume:
                written = "a costume: " + list(ParseCommandList::costumeList());
                break;
            case Rule::Match::Face:
                written = "a face: " + list(ParseCommandList::faceList());
                break;
        }
        out +=
            "| " + Cell(written) + " | " + Code(gh::EnumText(rule.kind)) + " | " + Cell(rule.does) + " |\n";
    }
    (void)d;
    return out + "\n";
}

// The player's table of play-script commands, as it prints it.
gh::Json PlayCommandsOf(const fs::path& player) {
    std::error_code ec;
    // Checked before popen because popen starts a shell, which succeeds even when the program it
    // is told to run is not there.
    if (!fs::is_regular_file(player, ec))
        throw ToolError("the player " + player.string() +
                        " is needed for the play-script commands; give it with --player FILE");
    // The path passes through a shell, so it is wrapped in single quotes and a quote inside it
    // closes, escapes and reopens them: it's becomes 'it'\''s'. Spaces and dollar signs then need
    // no care.
    std::string quoted = "'";
    for (char c : player.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    // The deleter closes the pipe and waits for the player on every way out, including the throws
    // below. The player's error output is discarded, so only the table reaches the parser.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((quoted + " --play-commands 2>/dev/null").c_str(), "r"),
                                               pclose);
    if (!pipe) throw ToolError("cannot run the player " + player.string());
    // Reading stops once the text holds 1 MiB (1u << 20 bytes). An array cut off there no longer
    // parses and ends in the error at the bottom.
    std::string text;
    char buffer[4096];
    // The table is a few kilobytes; a player that prints without end is cut off.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0 && text.size() < (1u << 20);)
        text.append(buffer, n);
    try {
        // A parse failure and valid JSON that is not an array both fall through to the same
        // ToolError, which names the player instead of a position in its output.
        gh::Json table = gh::Json::parse(text);
        if (table.is_array()) return table;
    } catch (const std::exception&) {
    }
    throw ToolError("the player " + player.string() + " did not print its play-script commands");
}

std::string PlayScriptsPage(const gh::Json& table) {
    std::string out =
        std::string(kGenerated) +
        "# Play-script commands\n\n"
        "A play script (`glassharbor --headless --script FILE`) holds one command a line; `#` starts a "
        "comment, \"quotes\" keep spaces (`\\\"` and `\\\\` inside). A first line `#!glassharbor "
        "OPTIONS` gives the player's options. PATH names an object from a scene root "
        "(`Canvas/Room/Door`). A failed expectation ends the run with exit 1, naming the line.\n\n"
        "| Command | What it does |\n|---|---|\n";
    // Absent keys fall back to empty values, so a command needs no args or help. The name "tap"
    // with the args ["PATH"] gives the usage `tap PATH`.
    for (const gh::Json& command : table) {
        std::string usage = command.value("name", "");
        for (const gh::Json& arg : command.value("args", gh::Json::array()))
            usage += " " + arg.get<std::string>();
        std::string help = command.value("help", "");
        if (command.value("restOfLine", false))
            help += (help.empty() ? "" : "; ") + std::string("the last argument takes the rest of the line");
        out += "| " + Code(usage) + " | " + Cell(help) + " |\n";
    }
    return out + "\n";
}

// The counts come from the same data as the pages, so the two agree. The number of play commands
// is passed in because it comes from the player and is not part of Declarations.
std::string ReadmePage(const Declarations& d, size_t playCommands) {
    return std::string(kGenerated) +
           "# Reference\n\n"
           "Everything an author can write, made by `glassharbor-tool reference` from the engine's own "
           "declarations; a test fails when these pages differ from what the code declares.\n\n"
           "- [Components](components.md): the " +
           std::to_string(d.components.size()) +
           " component types of scene and template files, with their fields\n"
           "- [Data assets](assets.md): the " +
           std::to_string(d.assets.size()) +
           " types of `assets/*.json`\n"
           "- [Records](records.md): the " +
           std::to_string(d.records.size()) +
           " kinds of object that fields hold\n"
           "- [Enumerations](enumerations.md): the " +
           std::to_string(d.enums.size()) +
           " closed vocabularies, with every name and number\n"
           "- [Scenario commands](scenario.md): the " +
           std::to_string(Orvo::ADVGame::ScenarioCommandDocs().size()) +
           " commands of a scenario sheet's rows and the columns each reads\n"
           "- [Macro commands](macros.md): the command words and value words of a macro\n"
           "- [Play-script commands](play-scripts.md): the " +
           std::to_string(playCommands) +
           " commands of the player's test scripts\n"
           "- [JSON Schemas](schema/) of scene, template and data asset files, for editors "
           "(`glassharbor-tool schema`; `.vscode/settings.json` uses them)\n";
}

int RunReference(const std::vector<std::string>& args) {
    std::map<std::string, std::string> values;
    OutputArgs out = ReadOutputArgs(args, "docs/reference", {"--player"}, values);
    std::error_code ec;
    // Without the option the player is looked for in the folder of the running tool, found through
    // /proc/self/exe, and not in the working folder.
    fs::path player = values.contains("--player")
                          ? fs::path(values["--player"])
                          : fs::read_symlink("/proc/self/exe", ec).parent_path() / "glassharbor";
    // Asked first, so a missing player ends the run before any page is built. This holds for
    // --check too, as the play-script page is compared like the others.
    const gh::Json playCommands = PlayCommandsOf(player);
    // The scenario page links to the first three enumerations by name. Passing them all as extras
    // gives each a section on the enumerations page even if no field holds it.
    const Declarations d = Collect(
        {gh::DescribeField<Orvo::ADVGame::Character>(), gh::DescribeField<Orvo::ADVGame::Expression>(),
         gh::DescribeField<Orvo::ADVGame::FilterType>(), gh::DescribeField<Orvo::ADVGame::NewCommand>()});
    // Every page is built in memory before anything is written, so an error thrown by one of them
    // leaves the folder as it was.
    Files files = {
        {"README.md", ReadmePage(d, playCommands.size())},
        {"components.md", ComponentsPage(d)},
        {"assets.md", AssetsPage(d)},
        {"records.md", RecordsPage(d)},
        {"enumerations.md", EnumerationsPage(d)},
        {"scenario.md", ScenarioPage(d)},
        {"macros.md", MacrosPage(d)},
        {"play-scripts.md", PlayScriptsPage(playCommands)},
    };
    // A text written for a declaration that is not there any more would never be read.
    std::vector<std::string> unused = gh::Docs::Unused();
    if (!unused.empty()) {
        std::string list;
        for (const std::string& key : unused) list += (list.empty() ? "" : ", ") + key;
        throw ToolError("GH_DOCS texts name nothing the reference shows: " + list);
    }
    // With ".md" only stale Markdown directly in the folder is reported or removed, so the schema/
    // folder that the README links to is not touched.
    return WriteOrCheck(files, out, ".md", "reference");
}

}  // namespace
}  // namespace tool

// The options in this text have to match the code by hand: ReadOutputArgs adds --out and --check
// itself, and RunReference passes --player to it. The default folder named here is the one
// RunReference gives.
GH_TOOL_COMMAND({"reference", "writes the authors' reference from the code",
                 "usage: glassharbor-tool reference [--out DIR] [--check] [--player FILE]\n"
                 "\n"
                 "Writes the reference pages (Markdown) into DIR (default: docs/reference of the working\n"
                 "folder, so run it at the repository's root): every component and data asset type with\n"
                 "its fields (type, default, range, meaning), the records and enumerations they use, the\n"
                 "scenario sheet's commands and columns, the macro command and value words, and the\n"
                 "play-script commands (asked of the player FILE, default: glassharbor next to this tool).\n"
                 "  --check   compares the pages with DIR instead of writing; exits 1 naming each page that\n"
                 "            differs\n",
                 tool::RunReference});
