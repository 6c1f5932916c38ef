// The checks of `lint` on the tables: ids said once, string keys that the labels use, hints and
// home comments that name quests and pictures that exist, the stage and sounds that scenario
// rows name, and the full-width marks of Japanese texts.
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/import/CSVToJsonRows.h"
#include "data/import/JsonRows.h"
#include "data/strings/StringDataStore.h"
#include "engine/media/TextAsset.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Utf16.h"
#include "escape/items/ItemDataStore.h"
#include "escape/scenario/AdvDatastore.h"
#include "outgame/controller/OutGameDataStore.h"
#include "outgame/home/HomeCharacterDataStore.h"
#include "outgame/home/HomeCharacterSpriteVO.h"
#include "story/audio/ADVAudioDataStore.h"
#include "story/cuts/ICutVO.h"
#include "story/hints/HintDataStore.h"
#include "story/hints/HintPage.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "tools/Lint.h"
#include "tools/ToolCommands.h"

namespace tool {

namespace {

// Writes the text as a JSON string, so quotes and line breaks inside it come out escaped and a
// message stays on one line: a"b is shown as "a\"b".
std::string Quoted(const std::string& text) { return gh::Json(text).dump(); }

// A list of a table whose rows must differ in some fields.
struct UniqueKey {
    const char* type;  // of the data asset
    // Looked up under the asset's "fields", so it is the name the JSON uses. An asset without such
    // an array is passed over.
    const char* list;
    // Taken together, the fields make one key. The list may not be empty: the error is placed at
    // the first of them.
    std::vector<const char*> fields;
    const char* what;  // what the fields name, for the message
};

// A table may stand here several times, and each entry is judged apart. For quests the id must be
// unique by itself, while chapter and episode must be unique only as a pair: two quests may share
// episode 1 if their chapters differ.
const std::vector<UniqueKey>& UniqueKeys() {
    static const std::vector<UniqueKey> keys = {
        {"ItemDataStore", "items", {"id"}, "item id"},
        {"ItemDataStore", "items", {"itemName"}, "item name"},
        {"HintDataStore", "hintData", {"id"}, "hint id"},
        {"OutGameDataStore", "questList", {"id"}, "quest id"},
        {"OutGameDataStore", "questList", {"quest", "episode"}, "chapter and episode"},
        {"OutGameDataStore", "shopItemVOs", {"id"}, "exchange row id"},
        {"ADVSpriteDataStore", "backgroundSpriteList", {"id"}, "background id"},
        {"ADVSpriteDataStore", "characterEntities", {"character"}, "stage entry for character"},
        {"ADVSpriteDataStore", "faceSpriteList", {"character", "expression"}, "face picture for"},
        {"ADVSpriteDataStore", "bodySpriteList", {"character", "costume"}, "body picture for"},
        {"StringDataStore", "stringRowVOs", {"japaneseText"}, "string key"},
        {"OrderEventDataStore", "orderEvents", {"eventName"}, "order puzzle"},
        {"GameSceneDataStore", "escapeSceneObjects", {"stageTitle"}, "stage title"},
    };
    return keys;
}

// Joins the fields' values with "/" into one text that serves both for comparing and for the
// message: quest 2 with episode 3 gives "2/3". Strings go in as they are, other values as JSON, so
// the number 3 and the string "3" compare as equal.
std::string KeyText(const gh::Json& row, const std::vector<const char*>& fields) {
    std::string text;
    for (const char* field : fields) {
        const gh::Json* value = row.is_object() && row.contains(field) ? &row[field] : nullptr;
        // An absent field gets a text of its own, so two rows that both lack the field count as
        // the same key.
        std::string part = !value ? "(none)" : value->is_string() ? value->get<std::string>() : value->dump();
        text += (text.empty() ? "" : "/") + part;
    }
    return text;
}

// The rows of the string table's CSV file and their lines, as the local rules read them.
struct CsvKeys {
    // Where reports on these rows are placed: the CSV, not the asset that refers to it.
    std::string file;
    std::vector<std::pair<std::string, int>> keys;  // japaneseText, line
};

// Reads the CSV that a string store refers to and pairs each key with its line. Faults go to the
// Lint passed in, so a caller that only wants the keys passes a spare one. There is no result if
// the store has no CSV or its rows do not read.
std::optional<CsvKeys> StringCsv(Lint& lint, const std::string& assetFile,
                                 const Orvo::UISystem::StringDataStore& store) {
    if (!store.stringCSV) return std::nullopt;
    CsvKeys out;
    // Falls back to the text asset's name when it carries no path, so that reports still name
    // something.
    out.file = store.stringCSV->path.empty() ? store.stringCSV->name : store.stringCSV->path;
    const std::string& text = store.stringCSV->text;
    // Its records end at CR LF: a line ending in LF alone runs on into the next.
    bool lfAlone = false;
    // Stops at the first such line, since one is enough to spoil the rows after it. In
    // "a,b\r\nc,d\ne" the LF at index 4 follows a CR and passes, and the one at index 8 follows
    // "d" and is reported. The lf == 0 test keeps the look at the character before inside the
    // text.
    for (size_t lf = text.find('\n'); lf != std::string::npos && !lfAlone; lf = text.find('\n', lf + 1))
        if (lf == 0 || text[lf - 1] != '\r') {
            lint.Error(out.file, Lint::LineAt(text, lf),
                       "the line ends in LF alone: the string table's rows end in CR LF, so the next line "
                       "reads as part of this row");
            lfAlone = true;
        }
    std::vector<Orvo::UISystem::StringRowVO> rows;
    try {
        std::vector<std::string> warnings;
        // A saved file's last line break ends its last row rather than starting an empty one.
        std::string_view rowsText = text;
        // Takes off one line break only. If the file ends in two, the other stays and is read as
        // the rules have it.
        if (rowsText.ends_with("\r\n")) rowsText.remove_suffix(2);
        const std::vector<std::string> jsonRows =
            Orvo::DataUtil::CSVToJsonRows::Convert(rowsText, Orvo::DataUtil::CSVRules::Local, &warnings);
        rows = Orvo::DataUtil::JsonRows::Read<Orvo::UISystem::StringRowVO>(jsonRows);
        static const std::regex kLine("CSV line ([0-9]+)");
        for (const std::string& warning : warnings) {
            std::smatch m;
            lint.Warning(out.file, std::regex_search(warning, m, kLine) ? std::stoi(m[1]) : 1, warning);
        }
        // A language without its column shows every label in Japanese.
        using Orvo::UISystem::Language;
        // A result of 0 from ColumnOf is taken to mean that no row has the column. With no rows at
        // all there is nothing to judge, hence the test for empty first. Japanese has its own
        // message because its column is the key itself, not just one more translation.
        for (Language language : {Language::JAPANESE, Language::ENGLISH, Language::CHINESE}) {
            const char* column = Orvo::UISystem::StringDataStore::ColumnOf(language);
            if (!jsonRows.empty() && Orvo::DataUtil::JsonRows::ColumnOf(jsonRows, column) == 0)
                lint.Error(out.file, 1,
                           std::string("the string table has no column ") + column +
                               (language == Language::JAPANESE
                                    ? ": its rows have no key, so no label finds its row"
                                    : ": every label shows its Japanese text in that language"));
        }
    } catch (const std::exception& e) {
        // The line ending in LF alone, reported above, is why the rows do not read.
        if (!lfAlone || std::string_view(e.what()).find("ends in LF alone") == std::string_view::npos)
            lint.Error(assetFile, lint.Line(assetFile, "/fields/stringCSV"),
                       "the string table " + out.file + " does not read: " + e.what());
        // No part of the rows is handed on after a failure: the callers get either all the keys or
        // none.
        return std::nullopt;
    }
    // A key's line: its row's first cell, counting the rows read before it with that key.
    std::map<std::string, std::vector<int>> lines;
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        // The last line may have no LF. Its end is then the end of the text, and start moves past
        // it, which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        // Cuts at the first comma or at the CR, so a line of a single cell does not keep its CR in
        // the key.
        lines[row.substr(0, row.find_first_of(",\r"))].push_back(line);
        start = end + 1;
    }
    std::map<std::string, size_t> seen;
    for (const auto& row : rows) {
        const auto& at = lines[row.japaneseText];
        size_t n = seen[row.japaneseText]++;
        out.keys.emplace_back(row.japaneseText, n < at.size() ? at[n] : 1);
    }
    return out;
}

}  // namespace

// Compares the rows of each asset in JSON form, so that one table of keys serves all asset types.
// The string table then gets a second pass, because its rows come from two places, the asset and
// its CSV.
void CheckUniqueIds(Lint& lint, const LintContent& content) {
    for (const auto& [file, asset] : content.assets) {
        gh::Json j;
        // An asset that cannot be turned into JSON is left out of this check, and the others go
        // on.
        try {
            j = gh::Assets::ToJson(*asset);
        } catch (const gh::ContentError&) {
            continue;
        }
        const std::string type = j.value("type", std::string());
        for (const UniqueKey& key : UniqueKeys()) {
            if (type != key.type || !j["fields"].contains(key.list) || !j["fields"][key.list].is_array())
                continue;
            const gh::Json& rows = j["fields"][key.list];
            // Starts empty for each entry of UniqueKeys, so item ids and item names never meet in
            // the same map. It holds the index of the first row with each key text.
            std::map<std::string, size_t> first;
            for (size_t i = 0; i < rows.size(); ++i) {
                std::string text = KeyText(rows[i], key.fields);
                // With ids 5, 7, 5 the third row finds "5" already held at index 0: the error
                // stands at /fields/items/2/id and points back to the line of row 0. A further 5
                // would point to row 0 as well, not to the row before it.
                auto [at, fresh] = first.emplace(text, i);
                if (fresh) continue;
                std::string pointer = Ptr(Ptr(std::string("/fields/") + key.list, i), key.fields[0]);
                lint.Error(
                    file, lint.Line(file, pointer),
                    std::string(key.what) + " " + Quoted(text) + " is said again (first at line " +
                        std::to_string(lint.Line(file, Ptr(std::string("/fields/") + key.list, at->second))) +
                        "): the game finds the first row only");
            }
        }
    }
    // The string table's CSV rows follow its asset rows: a key is found in the first of them.
    for (const auto& [file, store] : content.AssetsOf<Orvo::UISystem::StringDataStore>()) {
        // Filled from the asset's rows before the CSV is read, which gives them the first place.
        // The values are ready-made "file:line" texts, as the first mention may be in either file.
        std::map<std::string, std::string> first;
        for (size_t i = 0; i < store->stringRowVOs.size(); ++i)
            first.emplace(store->stringRowVOs[i].japaneseText,
                          file + ":" + std::to_string(lint.Line(file, Ptr("/fields/stringRowVOs", i))));
        // Passes the real Lint, so this is where the CSV's own faults are reported. The other two
        // callers of StringCsv pass a spare one, which keeps each fault from being told three
        // times.
        auto csv = StringCsv(lint, file, *store);
        if (!csv) continue;
        // Catches both a key that repeats an asset row and one that repeats an earlier CSV row,
        // since each new key joins the same map.
        for (const auto& [key, line] : csv->keys) {
            auto [at, fresh] = first.emplace(key, csv->file + ":" + std::to_string(line));
            if (!fresh)
                lint.Error(csv->file, line,
                           "string key " + Quoted(key) + " is said again (first at " + at->second +
                               "): the game finds the first row only");
        }
    }
}

namespace {

// The component of a template at an object path ("" for its root), as its file is written.
const gh::Json* TemplateComponent(const LintContent& content, const std::string& templatePath,
                                  const std::string& subPath, const std::string& type) {
    // Points into content.objectFiles and owns nothing, so the result is good only as long as the
    // content is. It is null whenever there is no match, and each step below allows for that.
    const gh::Json* object = nullptr;
    for (const auto& [file, json] : content.objectFiles)
        if (file == templatePath + ".json") object = &json;
    // Goes down one child for each part of the path. For "Panel/Label" the first round takes
    // "Panel" and moves start to 6, and the second takes "Label" and moves start to the end. A
    // part that matches no child makes object null and ends the walk. An empty path stays at the
    // root.
    for (size_t start = 0; object && start < subPath.size();) {
        size_t slash = subPath.find('/', start);
        std::string name =
            subPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const gh::Json* next = nullptr;
        if (object->contains("children") && (*object)["children"].is_array())
            for (const auto& child : (*object)["children"])
                if (child.is_object() && child.value("name", std::string()) == name) next = &child;
        object = next;
        start = slash == std::string::npos ? subPath.size() : slash + 1;
    }
    if (!object || !object->contains("components") || !(*object)["components"].is_array()) return nullptr;
    for (const auto& c : (*object)["components"])
        if (c.is_object() && c.value("type", std::string()) == type) return &c;
    return nullptr;
}

}  // namespace

// Gathers the keys of the asset rows and the CSV rows of all the string stores, then checks each
// LocalizeText that is marked for translation against them. Labels not so marked, and empty ones,
// are not reported.
void CheckStringKeys(Lint& lint, const LintContent& content) {
    std::set<std::string> keys;
    for (const auto& [file, store] : content.AssetsOf<Orvo::UISystem::StringDataStore>()) {
        for (const auto& row : store->stringRowVOs) keys.insert(row.japaneseText);
        Lint quiet(lint.root());  // the CSV's own faults are reported by the id check
        if (auto csv = StringCsv(quiet, file, *store))
            for (const auto& [key, line] : csv->keys) keys.insert(key);
    }
    ForEachComponent(content, [&](const ComponentAt& c) {
        if (c.type != "LocalizeText") return;
        auto text = c.fields.find("text");
        if (text == c.fields.end() || !text->is_string() || text->get<std::string>().empty()) return;
        bool localized = false;
        // The component's own useLocalize decides, even if it is false. Only when an override does
        // not say is the template asked, because an override may change the text alone and leave
        // the mark where it was. A full component that does not say counts as not localized.
        if (auto use = c.fields.find("useLocalize"); use != c.fields.end() && use->is_boolean()) {
            localized = use->get<bool>();
        } else if (c.isOverride) {
            // Null if the template, the object or the component is not found. The label then
            // counts as not localized and is not reported.
            const gh::Json* original = TemplateComponent(content, c.templatePath, c.subPath, c.type);
            localized = original && original->value("useLocalize", false);
        }
        std::string key = text->get<std::string>();
        if (localized && !keys.contains(key))
            lint.Error(c.file, lint.Line(c.file, Ptr(c.pointer, "text")),
                       "label " + Quoted(key) +
                           " is marked useLocalize but the string table (strings.csv) has no row for it: "
                           "it shows in Japanese in every language");
    });
}

namespace {

// Kana or kanji: a text written in Japanese.
bool IsJapanese(std::string_view text) {
    // The decoder moves pos forward itself, which is why the loop has no step. One character in
    // the ranges is enough: kana, two blocks of kanji, and half-width katakana. "OK!" has none,
    // while "鍵!" is Japanese by its first character. Full-width marks lie outside the ranges and
    // do not make a text Japanese.
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = gh::text::DecodeUtf8(text, pos);
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
            (c >= 0xFF66 && c <= 0xFF9F))
            return true;
    }
    return false;
}

// A Japanese text with a half-width "!" or "?" is warned of at its line: a Japanese line takes
// the full-width "！" and "？", which keep their width beside the kana.
void CheckMarks(Lint& lint, const std::string& file, int line, const std::string& text) {
    // Reports the first mark only, so a text gets one warning however many it holds: "なに?!" is
    // told for its "?". The cheap search comes before the decoding, which most callers' texts then
    // never reach.
    const size_t at = text.find_first_of("!?");
    if (at == std::string::npos || !IsJapanese(text)) return;
    const std::string mark(1, text[at]), wide = text[at] == '!' ? "！" : "？";
    lint.Warning(file, line,
                 "half-width \"" + mark + "\" in the Japanese text " + Quoted(text) + ": write \"" + wide +
                     "\" (full-width) in Japanese lines");
}

// Every string in a JSON tree but those that name rather than show (objects, references,
// components, methods, templates, pictures).
void CheckMarksIn(Lint& lint, const std::string& file, const gh::Json& j, const std::string& pointer) {
    // A string under one of these keys is passed over. If the value is an object or an array, it
    // is still walked, since texts may lie deeper inside.
    static const std::set<std::string> kNames = {"name",      "id",     "ref",      "type",
                                                 "component", "method", "template", "sprite"};
    if (j.is_string()) return CheckMarks(lint, file, lint.Line(file, pointer), j.get<std::string>());
    // The pointer grows along with the walk, so a string found deep in the tree still has its own
    // line in the file.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!(kNames.contains(it.key()) && it.value().is_string()))
                CheckMarksIn(lint, file, it.value(), Ptr(pointer, it.key()));
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CheckMarksIn(lint, file, j[i], Ptr(pointer, i));
    }
}

// Takes off the folder, the extension and anything from the first dot on: both "sheets/Items.csv"
// and "assets/Items.asset.json" give "Items". This is how CheckJapaneseMarks tells that an asset
// has a sheet.
std::string SheetName(const std::string& file) {
    std::string name = std::filesystem::path(file).stem().string();
    return name.substr(0, name.find('.'));
}

}  // namespace

// Goes through five sources in turn: the string table's keys, the sheets, the other assets, the
// object files and the macros. The sheets must come before the assets, because their names decide
// which assets are skipped.
void CheckJapaneseMarks(Lint& lint, const LintContent& content) {
    // The string table's Japanese column (the other languages take their own marks).
    for (const auto& [file, store] : content.AssetsOf<Orvo::UISystem::StringDataStore>()) {
        Lint quiet(lint.root());  // the CSV's own faults are reported by the id check
        if (auto csv = StringCsv(quiet, file, *store))
            for (const auto& [key, line] : csv->keys) CheckMarks(lint, csv->file, line, key);
    }
    // The sheets where the tables are written, each row at its line; the assets they import are
    // not read again.
    std::set<std::string> sheets;
    for (const std::string& sheet : FilesIn(lint.root(), "sheets", ".csv")) {
        // Noted before the sheet is read, so an asset is skipped even if its sheet then fails to
        // convert.
        sheets.insert(SheetName(sheet));
        try {
            const std::vector<std::string> rows = Orvo::DataUtil::CSVToJsonRows::Convert(
                ReadCsvFile((lint.root() / sheet).string()), Orvo::DataUtil::CSVRules::Sheet);
            for (size_t i = 0; i < rows.size(); ++i) {
                // Parsing is told not to throw. Bad text gives a value that is not an object, and
                // the next test drops that row alone instead of giving up on the whole sheet.
                const gh::Json row = gh::Json::parse(rows[i], nullptr, false);
                if (!row.is_object()) continue;
                for (auto it = row.begin(); it != row.end(); ++it)
                    if (it.value().is_string())
                        CheckMarks(lint, sheet, static_cast<int>(i) + 2, it.value().get<std::string>());
            }
        } catch (const std::exception&) {
            // reported where the sheet is imported
        }
    }
    for (const auto& [file, asset] : content.assets) {
        // String stores are left out altogether. Their Japanese column was checked above, and
        // their other columns hold languages with marks of their own.
        if (sheets.contains(SheetName(file)) || dynamic_cast<Orvo::UISystem::StringDataStore*>(asset.get()))
            continue;
        try {
            // Walks the JSON of the file itself, not the loaded asset, so the pointers fit the
            // lines that are looked up in that file.
            CheckMarksIn(lint, file, gh::ReadContentJson(file), "");
        } catch (const gh::ContentError&) {
        }
    }
    for (const auto& [file, json] : content.objectFiles) CheckMarksIn(lint, file, json, "");
    // The macros, line by line but for their notes.
    for (const auto& [file, cuts] : content.macros) {
        // Uses the macro's raw text and not its cuts, so each warning has the line as it is
        // written.
        const std::string& text = lint.Text(file);
        int line = 1;
        for (size_t start = 0; start < text.size(); ++line) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string row = text.substr(start, end - start);
            // Only a ";" in the very first column makes a line a note. With a space before it the
            // line is checked like any other.
            if (!row.starts_with(";")) CheckMarks(lint, file, line, row);
            start = end + 1;
        }
    }
}

// Collects the quests of all the tables, then holds the hints and the home comments against them.
// Without a quest table the checks on chapter and episode are skipped, while those on pages and
// pictures still run.
void CheckHintsAndHomeComments(Lint& lint, const LintContent& content) {
    // Plain pointers into the stores' quest lists. The lists must not change while they are in
    // use, and their order is kept for finishedAt.
    std::vector<const Orvo::WVRNEscape::QuestVO*> quests;
    auto tables = content.AssetsOf<Orvo::WVRNEscape::OutGameDataStore>();
    for (const auto& [file, store] : tables)
        for (const auto& quest : store->questList) quests.push_back(&quest);
    // Both ends of the range count. A hint has a single episode and passes it as both ends; a home
    // comment passes its span.
    auto questAt = [&](int chapter, int fromEpisode, int toEpisode) {
        for (const auto* quest : quests)
            if (quest->Chapter() == chapter && fromEpisode <= quest->Episode() &&
                quest->Episode() <= toEpisode)
                return true;
        return false;
    };
    // The episode after the table's last quest is the finished game's: home says its comments then.
    auto finishedAt = [&](int chapter, int fromEpisode, int toEpisode) {
        if (quests.empty()) return false;
        // "Last" means last in the table's order, not the highest number. If that quest is chapter
        // 3 episode 8, a comment for chapter 3 that covers episode 9 is accepted, although no
        // quest has that number.
        const int episode = quests.back()->Episode() + 1;
        return quests.back()->Chapter() == chapter && fromEpisode <= episode && episode <= toEpisode;
    };

    for (const auto& [file, store] : content.AssetsOf<Orvo::ADVGame::HintDataStore>())
        for (size_t i = 0; i < store->hintData.size(); ++i) {
            const auto& hint = store->hintData[i];
            const std::string pointer = Ptr("/fields/hintData", i);
            std::string name = "hint " + std::to_string(hint.ID());
            if (!tables.empty() && !questAt(hint.Chapter(), hint.Episode(), hint.Episode()))
                lint.Error(file, lint.Line(file, pointer),
                           name + " belongs to chapter " + std::to_string(hint.Chapter()) + " episode " +
                               std::to_string(hint.Episode()) +
                               ", which no quest of the quest table (assets/OutGameDataStore) is");
            // Three cases: no page, which is only a warning; a web address, which is not looked
            // into any further; and a page in the content, which has to be found.
            if (hint.URL().empty()) {
                lint.Warning(file, lint.Line(file, pointer),
                             name + " has no page (url): its button opens nothing");
            } else if (!Orvo::ADVGame::HintPage::IsWebAddress(hint.URL())) {
                // A page shipped with the game: one in each language's folder.
                if (std::string fault = gh::LinkOpener::ContentPageFault(hint.URL()); !fault.empty()) {
                    lint.Error(file, lint.Line(file, pointer),
                               name + "'s page \"" + hint.URL() + "\" is refused: " + fault);
                    // A refused page is told once. Going on would add an error for each language
                    // about the same address.
                    continue;
                }
                // Each language's folder is tried on its own, so a page absent from two folders
                // gives two errors, each naming its folder.
                for (auto language : Orvo::ADVGame::HintPage::kLanguages) {
                    const std::string folder = Orvo::ADVGame::HintPage::FolderOf(language);
                    std::string why;
                    if (!gh::LinkOpener::ContentPageFile(lint.root() / folder, hint.URL(), &why))
                        lint.Error(
                            file, lint.Line(file, pointer),
                            name + "'s page " + folder + "/" + hint.URL() + " cannot be opened: " + why);
                }
            }
        }

    auto sprites = content.AssetsOf<Orvo::ADVGame::ADVSpriteDataStore>();
    for (const auto& [file, store] : content.AssetsOf<WVRNEscapeOut::DataStore::HomeCharacterDataStore>())
        for (size_t i = 0; i < store->homeCharacterCommentVOs.size(); ++i) {
            const auto& comment = store->homeCharacterCommentVOs[i];
            const std::string pointer = Ptr("/fields/homeCharacterCommentVOs", i);
            const int line = lint.Line(file, pointer);
            const std::string name = "home comment " + std::to_string(i + 1);
            const std::string chapter = std::to_string(comment.ChapterNumber());
            const std::string range =
                std::to_string(comment.MinSectionNumber()) + "-" + std::to_string(comment.MaxSectionNumber());
            // Has to come before the quest lookup. A range such as 5-3 can hold no episode, so
            // questAt would fail too and the message would blame the quest table instead of the
            // range.
            if (comment.MinSectionNumber() > comment.MaxSectionNumber())
                lint.Error(file, line,
                           name + " covers episodes " + range + ", an empty range: it is never shown");
            else if (!tables.empty() &&
                     !questAt(comment.ChapterNumber(), comment.MinSectionNumber(),
                              comment.MaxSectionNumber()) &&
                     !finishedAt(comment.ChapterNumber(), comment.MinSectionNumber(),
                                 comment.MaxSectionNumber()))
                lint.Error(
                    file, line,
                    name + " is for chapter " + chapter + " episodes " + range +
                        ", where the quest table (assets/OutGameDataStore) has no quest: it is never shown");
            if (comment.Character() == Orvo::ADVGame::Character::NONE) {
                lint.Error(file, lint.Line(file, Ptr(pointer, "キャラクター")),
                           name + " names no character: " + Quoted(comment.キャラクター));
                // Without a character there is nothing to look up among the pictures, so the rest
                // is skipped for this comment.
                continue;
            }
            // The pictures the home screen draws it with, from the story picture store.
            if (sprites.empty()) {
                lint.Error(file, line,
                           name + ": the content has no story pictures (assets/ADVSpriteDataStore) to draw " +
                               comment.キャラクター + " with");
                continue;
            }
            // Holds what the store tried last lacks. It is cleared for each store because one
            // store must have the whole set: a body from one and a face from another do not make
            // up a comment.
            std::vector<std::string> missing;
            bool faceOnly = false;
            for (const auto& [spriteFile, sprite] : sprites) {
                auto set = WVRNEscapeOut::HomeCharacterSpriteVO::For(*sprite, comment);
                missing.clear();
                if (!set.CharacterBodySpriteVO) missing.push_back("body picture");
                if (!set.CharacterFaceSpriteVO) missing.push_back("face picture for " + Quoted(comment.表情));
                // Body and face positions are told as one item, since both come from the
                // character's entry.
                if (!set.CharacterBodyPostionVO || !set.CharacterFacePostionVO)
                    missing.push_back("stage positions (characterEntities)");
                // True when the face is all that is lacking. The error then points at the
                // expression, the field to look at, and otherwise at the character.
                faceOnly = missing.size() == 1 && !set.CharacterFaceSpriteVO;
                // One complete store is enough. Stopping here also leaves the list empty, which
                // the test after the loop takes as no fault.
                if (missing.empty()) break;
            }
            if (!missing.empty()) {
                std::string list;
                // Joins the parts into a phrase: one stands alone, two become "a and b", three "a,
                // b and c". For three, k = 1 gets a comma because 2 is not the count, and k = 2
                // gets "and".
                for (size_t k = 0; k < missing.size(); ++k)
                    list += (k == 0 ? "" : k + 1 == missing.size() ? " and " : ", ") + missing[k];
                lint.Error(file, lint.Line(file, Ptr(pointer, faceOnly ? "表情" : "キャラクター")),
                           name + ": " + comment.キャラクター + " has no " + list +
                               " among the story pictures, so the home screen cannot draw the comment");
            }
        }
}

// Checks each scenario row by its command against the story's pictures, sounds and items. The
// small lookups at the top search all the stores of their kind, so a thing may be in any of them.
void CheckScenarioStage(Lint& lint, const LintContent& content) {
    using Orvo::ADVGame::Character;
    using Orvo::ADVGame::NewCommand;
    auto sprites = content.AssetsOf<Orvo::ADVGame::ADVSpriteDataStore>();
    auto sounds = content.AssetsOf<Orvo::ADVGame::ADVAudioDataStore>();
    auto items = content.AssetsOf<Orvo::EscapeFramework::ItemDataStore>();
    auto hasEntity = [&](Character who) {
        for (const auto& [file, store] : sprites)
            if (store->FindCharacterEntity(who)) return true;
        return false;
    };
    auto hasFace = [&](Character who, Orvo::ADVGame::Expression face) {
        for (const auto& [file, store] : sprites)
            if (store->FindFaceSprite(who, face)) return true;
        return false;
    };
    auto hasBackground = [&](const std::string& name) {
        for (const auto& [file, store] : sprites)
            if (store->FindBackgroundSprite(name)) return true;
        return false;
    };
    // Matches the name of the picture and not that of the item. An item without a picture is
    // passed over before its name is read.
    auto hasItemPicture = [&](const std::string& name) {
        for (const auto& [file, store] : items)
            for (const auto& item : store->items)
                if (item.Sprite() && item.Sprite()->name == name) return true;
        return false;
    };
    // Music and sound effects are looked up apart, so an effect of the right name does not satisfy
    // a BGM row.
    auto hasClip = [&](const std::string& name, bool music) {
        for (const auto& [file, store] : sounds)
            if (music ? store->FindAudio(name) : store->FindSE(name)) return true;
        return false;
    };

    for (const auto& [file, scenario] : content.AssetsOf<Orvo::ADVGame::AdvDatastore>()) {
        const auto& rows = scenario->AdvScenarioData();
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            const std::string pointer = Ptr("/fields/advScenarioData", i);
            const std::string head =
                "row " + std::to_string(i + 1) + " (" + gh::EnumText(row.Command()) + ")";
            const std::string& where = file;  // a named copy: a lambda cannot take a structured binding
            // Finds the line of one field of this row, so an error stands at the cell to change.
            auto at = [&](const char* field) { return lint.Line(where, Ptr(pointer, field)); };
            switch (row.Command()) {
                // Both commands need the character's stage entry, and NONE is looked up like any
                // other. The face is asked about only for TEXT, only with a real character, and
                // only once the entry is found, so a row gives one report at most.
                case NewCommand::TEXT:
                case NewCommand::MAKE_CHARACTER_BLACK:
                    if (!hasEntity(row.Character()))
                        lint.Error(
                            file, at("キャラクター"),
                            head + ": " + gh::EnumText(row.Character()) +
                                " has no stage entry (characterEntities of assets/ADVSpriteDataStore): "
                                "the scene stops here");
                    else if (row.Command() == NewCommand::TEXT && row.Character() != Character::NONE &&
                             !hasFace(row.Character(), row.FaceExpression()))
                        lint.Warning(file, at("表情"),
                                     head + ": " + gh::EnumText(row.Character()) +
                                         " has no face picture for " + Quoted(row.表情) +
                                         ": the face is left blank");
                    break;
                case NewCommand::BACKGROUND:
                    if (!hasBackground(row.PrimaryValue()))
                        lint.Error(file, at("値1"),
                                   head + ": no background picture is named " + Quoted(row.PrimaryValue()) +
                                       " (backgroundSpriteList of assets/ADVSpriteDataStore)");
                    break;
                // Either kind of picture will do, so the error comes only if the name is in
                // neither place.
                case NewCommand::SHOW_IMAGE:
                    if (!hasBackground(row.PrimaryValue()) && !hasItemPicture(row.PrimaryValue()))
                        lint.Error(
                            file, at("値1"),
                            head + ": no background or item picture is named " + Quoted(row.PrimaryValue()));
                    break;
                case NewCommand::BGM:
                case NewCommand::SE:
                    // The runner passes over an SE row without a name, not a BGM row.
                    if ((row.Command() == NewCommand::BGM || !row.PrimaryValue().empty()) &&
                        !hasClip(row.PrimaryValue(), row.Command() == NewCommand::BGM))
                        lint.Error(file, at("値1"),
                                   head + ": no " +
                                       (row.Command() == NewCommand::BGM ? "music" : "sound effect") +
                                       " clip is named " + Quoted(row.PrimaryValue()) +
                                       " (assets/ADVAudioDataStore)");
                    break;
                // Rows with other commands are not checked here.
                default:
                    break;
            }
        }
    }
}

}  // namespace tool

namespace tool {

// Lets each cut look up its own pictures and sounds, then reports those it names but did not get.
void CheckMacroMedia(Lint& lint, const LintContent& content) {
    std::shared_ptr<Orvo::ADVGame::ADVSpriteDataStore> sprites;
    std::shared_ptr<Orvo::ADVGame::ADVAudioDataStore> sounds;
    for (const auto& [file, asset] : content.assets) {
        // The first store of each kind is kept and later ones are ignored. Either may stay null,
        // and the checks that need it are then skipped.
        if (!sprites) sprites = std::dynamic_pointer_cast<Orvo::ADVGame::ADVSpriteDataStore>(asset);
        if (!sounds) sounds = std::dynamic_pointer_cast<Orvo::ADVGame::ADVAudioDataStore>(asset);
    }
    for (const auto& macro : content.macros)
        for (const auto& cut : macro.second) {
            // A plain reference, not a structured binding, so that the lambda below can capture
            // it.
            const std::string& file = macro.first;
            // The runner hands each cut the story stores; what a cut names is looked up there.
            cut->SetDataStore(sprites, sounds);
            auto report = [&](std::initializer_list<const char*> words, const std::string& name,
                              const std::string& what) {
                int line = 1;
                for (const char* word : words)
                    if (line == 1) line = MacroLine(lint, file, word, "file=" + name);
                lint.Error(file, line, "no " + what + " is named " + Quoted(name));
            };
            if (sprites) {
                // A null result means that the cut has no background, which is no fault. Only a
                // cut that has one but whose picture was not found is reported, and the image
                // below is treated the same way.
                if (const auto* bg = cut->BackgroundVO(); bg && !bg->SpriteBackGround())
                    report({"bg", "ev"}, bg->SpriteBackGroundName(),
                           "background picture (backgroundSpriteList of assets/ADVSpriteDataStore)");
                if (const auto* image = cut->ImageVO(); image && !image->SpriteBackGround())
                    report({"showimage"}, image->SpriteBackGroundName(),
                           "background picture (backgroundSpriteList of assets/ADVSpriteDataStore)");
            }
            if (sounds) {
                // An empty value means that the cut asks for no music. A value without a clip
                // means that the name was not found in the store.
                if (!cut->BGMValue().empty() && !cut->OrvoAudio())
                    report({"bgm"}, cut->BGMValue(), "music clip (assets/ADVAudioDataStore)");
                if (!cut->SEValue().empty() && !cut->SE())
                    report({"se"}, cut->SEValue(), "sound effect clip (assets/ADVAudioDataStore)");
            }
        }
}

}  // namespace tool
