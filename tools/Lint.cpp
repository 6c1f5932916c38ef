/*
 * Turns faults found in a content folder into a sorted report of file, line and message, with an
 * exit status. A check that knows the JSON pointer of a value gets its line from Line; a fault
 * known only by its message goes through ContentFailure, which searches the file's text for the
 * names in it. File texts and line tables are read once and kept, so later changes on disk are not
 * seen. Sheet rows noted through NoteSheetRows must be in before Print, which uses them to add the
 * sheet's own line. The free functions walk files, values and components for the checks.
 */
#include "tools/Lint.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <regex>
#include <set>
#include <tuple>

#include "engine/io/Folders.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentLines.h"
#include "story/cuts/CommandType.h"

namespace tool {

namespace fs = std::filesystem;

// ---- the line of every JSON value ----

JsonLines::JsonLines(const std::string& text) : lines_(gh::ContentLines(text)) {}

// A pointer without a line of its own gets that of its nearest parent: /objects/2/name falls back
// to /objects/2, then /objects, then the empty pointer, then 1. The pointer must be empty or begin
// with a slash, because the loop ends at the empty one.
int JsonLines::Line(const std::string& pointer) const {
    for (std::string p = pointer;; p = p.substr(0, p.rfind('/'))) {
        if (auto it = lines_.find(p); it != lines_.end()) return it->second;
        if (p.empty()) return 1;
    }
}

// Builds pointers in the standard escaped form: the key a/b~c becomes a~1b~0c. Going character by
// character keeps the ~ of a fresh ~1 from being escaped again.
std::string Ptr(const std::string& pointer, const std::string& key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return pointer + "/" + escaped;
}

std::string Ptr(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

// ---- the problems and the files ----

const std::string& Lint::Text(const std::string& file) {
    // A file that cannot be read is kept as empty text and not tried again, so looking up a line
    // in it gives 1 instead of failing.
    auto it = texts_.find(file);
    if (it != texts_.end()) return it->second;
    std::string text;
    try {
        text = gh::Folders::ReadFile(root_ / file);
    } catch (const std::exception&) {
    }
    return texts_[file] = std::move(text);
}

int Lint::LineAt(const std::string& text, size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(pos, text.size()), '\n'));
}

int Lint::LineOf(const std::string& file, const std::string& quotedText) {
    const std::string& text = Text(file);
    size_t at = text.find(quotedText);
    return at == std::string::npos ? 1 : LineAt(text, at);
}

int Lint::Line(const std::string& file, const std::string& pointer) {
    auto& lines = lines_[file];
    // The line table is built at the first question about a file and shared by the later ones.
    if (!lines) lines = std::make_unique<JsonLines>(Text(file));
    return lines->Line(pointer);
}

// Splits a message such as "scenes/01_Home.json: Door: bad value" into the file and the rest,
// "Door: bad value". The head counts as a file only if it ends in .json and exists under the root;
// otherwise it may be an object's name and the fallback file stands.
void Lint::ContentFailure(const std::string& fallbackFile, const std::string& message) {
    std::string file = fallbackFile, rest = message;
    if (size_t colon = message.find(": "); colon != std::string::npos) {
        std::string head = message.substr(0, colon);
        if (head.ends_with(".json") && fs::is_regular_file(root_ / head)) {
            file = head;
            rest = message.substr(colon + 2);
        }
    }
    // Print writes the file in front of each message, so a name the message starts with is cut off
    // here.
    if (size_t colon = message.find(": "); colon != std::string::npos && message.substr(0, colon) == file) {
        // The report names the file already.
        std::string reason = message.substr(colon + 2);
        return ContentFailureAt(file, rest, reason);
    }
    ContentFailureAt(file, rest, message);
}

void Lint::ContentFailureAt(const std::string& file, const std::string& rest, const std::string& message) {
    static const std::regex kLine("at line ([0-9]+)");
    std::smatch m;
    // A line number given in the message itself is exact, so it wins over the search by names.
    if (std::regex_search(message, m, kLine)) return Error(file, std::stoi(m[1]), message);
    const std::string& text = Text(file);
    size_t pos = 0;
    int line = 1;
    // Each part before the reason narrows the place: object names, then field names.
    std::vector<std::string> parts;
    // The text after the last ": " is the reason and is not added to the parts, so its words are
    // not searched for.
    for (size_t start = 0;;) {
        size_t colon = rest.find(": ", start);
        if (colon == std::string::npos) break;
        parts.push_back(rest.substr(start, colon - start));
        start = colon + 2;
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        // Past the object path a part with a space is the reason; the path's names may hold spaces
        // ("Main Camera"), so there only a written name counts.
        const bool spaced = part.find(' ') != std::string::npos;
        if (spaced && k > 0) break;
        std::vector<std::string> names;
        std::string word;
        // Cuts items[3].id into items, 3 and id. The added slash closes the last word, which would
        // otherwise be left out.
        for (char c : part + "/") {
            if (c == '/' || c == '.' || c == '[') {
                if (!word.empty()) names.push_back(word);
                word.clear();
            } else if (c != ']') {
                word += c;
            }
        }
        for (const std::string& name : names) {
            // An index is not written in the file, so there is nothing to search for.
            if (std::all_of(name.begin(), name.end(), ::isdigit)) continue;
            // A written "name" member is tried first, since the same word may stand earlier as a
            // key or another value. A name not found leaves the place reached so far.
            size_t found = text.find("\"name\": \"" + name + "\"", pos);
            if (found == std::string::npos && !spaced) found = text.find("\"" + name + "\"", pos);
            if (found == std::string::npos) continue;
            pos = found;
            line = LineAt(text, pos);
        }
    }
    Error(file, line, message);
}

void Lint::NoteSheetRows(const std::string& assetFile, const std::string& list, const std::string& sheet,
                         std::vector<int> rowLines) {
    // rowLines[i] is the sheet line that element i of the list came from, so its order must be
    // that of the list. The empty last member is the spans, filled by SheetPlace when first
    // needed.
    sheetRows_[assetFile].push_back({list, sheet, std::move(rowLines), {}});
}

namespace {

// The last line of a value: of its last member, at any depth.
int LastLine(Lint& lint, const std::string& file, const gh::Json& value, const std::string& pointer) {
    // A closing bracket on a line after the last member is not counted, since only values have
    // lines here.
    int last = lint.Line(file, pointer);
    if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it)
            last = std::max(last, LastLine(lint, file, it.value(), Ptr(pointer, it.key())));
    else if (value.is_array())
        for (size_t i = 0; i < value.size(); ++i)
            last = std::max(last, LastLine(lint, file, value[i], Ptr(pointer, i)));
    return last;
}

}  // namespace

std::string Lint::SheetPlace(const Problem& problem) {
    auto it = sheetRows_.find(problem.file);
    if (it == sheetRows_.end()) return "";
    for (SheetRows& rows : it->second) {
        // The message names this sheet already, so a second mention is not added.
        if (problem.message.find(rows.sheet) != std::string::npos) continue;
        if (rows.spans.empty()) {
            gh::Json j;
            try {
                j = gh::ParseContentJson(Text(problem.file), problem.file);
            } catch (const std::exception&) {
                // With no row lines the match below finds nothing; the problem is then told
                // without a sheet place.
                rows.lines.clear();
            }
            const std::string list = Ptr("/fields", rows.list);
            if (j.is_object() && j.contains("fields") && j["fields"].is_object() &&
                j["fields"].contains(rows.list) && j["fields"][rows.list].is_array())
                for (size_t i = 0; i < j["fields"][rows.list].size(); ++i)
                    rows.spans.emplace_back(
                        Line(problem.file, Ptr(list, i)),
                        LastLine(*this, problem.file, j["fields"][rows.list][i], Ptr(list, i)));
            if (rows.spans.empty()) rows.spans.emplace_back(0, -1);  // nothing to find: asked once
        }
        // The list and the noted rows may differ in length, so only elements that have both a span
        // and a row line are compared.
        for (size_t i = 0; i < rows.spans.size() && i < rows.lines.size(); ++i)
            if (rows.spans[i].first <= problem.line && problem.line <= rows.spans[i].second)
                return rows.sheet + ":" + std::to_string(rows.lines[i]) + ": ";
    }
    return "";
}

int Lint::Print() {
    // Stable, so problems on the same line stay in the order they were reported.
    std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    // A fault of a template is met again in each scene that places it: it is told once.
    std::set<std::tuple<std::string, int, bool, std::string>> told;
    // Needs the bare messages, so it runs before the sheet places go in. An error and a warning
    // with the same text are both kept.
    std::erase_if(problems_,
                  [&](const Problem& p) { return !told.emplace(p.file, p.line, p.error, p.message).second; });
    for (Problem& p : problems_) p.message.insert(0, SheetPlace(p));
    int errors = 0, warnings = 0;
    for (const Problem& p : problems_) {
        std::printf("%s:%d: %s: %s\n", p.file.c_str(), p.line, p.error ? "error" : "warning",
                    p.message.c_str());
        (p.error ? errors : warnings)++;
    }
    std::printf("%d error%s, %d warning%s\n", errors, errors == 1 ? "" : "s", warnings,
                warnings == 1 ? "" : "s");
    // Warnings alone leave the status at 0.
    return errors > 0 ? 1 : 0;
}

// Paths come back relative to root with forward slashes, the form the other functions here use.
// The extension includes its dot. A missing folder gives an empty list.
std::vector<std::string> FilesIn(const fs::path& root, const std::string& folder,
                                 const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root / folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == extension)
            out.push_back(it->path().lexically_relative(root).generic_string());
    // A directory walk has no set order; sorting makes the result the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

// Adds pairs of value and pointer to out without clearing it. The walk goes on below a matching
// key, but strings in an array under that key are not taken, as they have no key of their own.
void ValuesOf(const gh::Json& j, const std::set<std::string>& keys, const std::string& pointer,
              std::vector<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (keys.contains(it.key()) && it.value().is_string())
                out.emplace_back(it.value().get<std::string>(), Ptr(pointer, it.key()));
            ValuesOf(it.value(), keys, Ptr(pointer, it.key()), out);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) ValuesOf(j[i], keys, Ptr(pointer, i), out);
    }
}

bool LintContent::InBuild(const std::string& scene) const {
    return std::find(build.begin(), build.end(), scene) != build.end();
}

// Finds the first row that begins with the macro and contains written, or gives 1. The character
// after the word must be a space or a closing bracket, so "item" does not match a row starting
// "[itemget". An indented macro is not matched.
int MacroLine(Lint& lint, const std::string& file, const std::string& word, const std::string& written) {
    const std::string& text = lint.Text(file);
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view row(text.data() + start, end - start);
        const std::string head = "[" + word;
        if (row.starts_with(head) && row.size() > head.size() &&
            (row[head.size()] == ' ' || row[head.size()] == ']') &&
            row.find(written) != std::string_view::npos)
            return line;
        start = end + 1;
    }
    return 1;
}

// How a macro writes a command word: "itemget" for ITEMGET.
std::string MacroWord(Orvo::ADVGame::CommandType type) {
    std::string word = gh::EnumText(type);
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// ---- the components of the object files ----

namespace {

// Visits an object's components, then its overrides, then its children in the same way. Entries of
// the wrong shape are passed over without a report, so a visitor can rely on a type name being
// there.
void VisitObject(const std::string& file, const gh::Json& object, const std::string& pointer,
                 const std::function<void(const ComponentAt&)>& visit) {
    if (!object.is_object()) return;
    if (auto it = object.find("components"); it != object.end() && it->is_array())
        for (size_t i = 0; i < it->size(); ++i) {
            const gh::Json& c = (*it)[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            // Here the visitor gets the whole component object and its pointer; for an override
            // below it gets the "fields" object and the pointer to that.
            visit({file, Ptr(Ptr(pointer, "components"), i), c["type"].get<std::string>(), c, false, "", ""});
        }
    // Overrides count only on an object that names a template, since they change that template's
    // components. The template itself is not opened here.
    if (auto it = object.find("overrides");
        it != object.end() && it->is_array() && object.contains("template") && object["template"].is_string())
        for (size_t i = 0; i < it->size(); ++i) {
            const gh::Json& o = (*it)[i];
            if (!o.is_object() || !o.contains("component") || !o["component"].is_string() ||
                !o.contains("fields") || !o["fields"].is_object())
                continue;
            // An override without a path is passed on with an empty one.
            std::string sub = o.contains("path") && o["path"].is_string() ? o["path"].get<std::string>() : "";
            visit({file, Ptr(Ptr(Ptr(pointer, "overrides"), i), "fields"), o["component"].get<std::string>(),
                   o["fields"], true, object["template"].get<std::string>(), sub});
        }
    if (auto it = object.find("children"); it != object.end() && it->is_array())
        for (size_t i = 0; i < it->size(); ++i)
            VisitObject(file, (*it)[i], Ptr(Ptr(pointer, "children"), i), visit);
}

}  // namespace

void ForEachComponent(const LintContent& content, const std::function<void(const ComponentAt&)>& visit) {
    for (const auto& [file, json] : content.objectFiles) {
        // The folder decides the shape: a scene holds a list under "objects", while any other
        // object file is itself one object, so its pointers start from the empty one. A scene
        // without that list is skipped.
        if (file.starts_with("scenes/")) {
            if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) continue;
            for (size_t i = 0; i < json["objects"].size(); ++i)
                VisitObject(file, json["objects"][i], Ptr("/objects", i), visit);
        } else {
            VisitObject(file, json, "", visit);
        }
    }
}

}  // namespace tool
