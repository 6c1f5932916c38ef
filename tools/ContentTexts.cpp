/*
 * Gathers the texts a player reads from the content folder, and reads the string table and a
 * language's translation files. ContentTexts runs one Collector through four passes (object files,
 * sheets, JSON tables, macros), and their finds go through Add, which filters them into one list.
 * The sheets pass must come before the JSON tables, because it fills the set of table names whose
 * assets are then skipped. Both table passes use RowTexts to tell which cells of a row are shown.
 * Content that does not load is skipped there without a message, while ReadTranslationFiles keeps
 * the reason beside the file.
 */
#include "tools/ContentTexts.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "data/import/CSVToJsonRows.h"
#include "data/strings/StringDataStore.h"
#include "engine/core/ContentError.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ObjectBuilder.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "story/cuts/CommandType.h"
#include "story/cuts/CommandValueType.h"
#include "story/cuts/ICommandWrapVO.h"
#include "story/cuts/ICutVO.h"
#include "tools/ToolCommands.h"

namespace tool {

namespace {

namespace fs = std::filesystem;
using Orvo::UISystem::ContentTranslations;
using Orvo::UISystem::Language;

// The fields of table rows that a player reads, by the name the sheets and assets give them.
const std::set<std::string> kShownFields = {
    "itemName", "itemDescription", "title",      "text",        "名称",
    "商品説明", "コメント",        "stageTitle", "description",
};
// The cells of a scenario row that are shown: the line, and by command its speaker, the name
// written over the speaker's (TEXT, value 1), a choice's title (SELECT, value 1) and options.
const char* const kScenarioCommand = "コマンド";
const char* const kScenarioLine = "文章";
const char* const kScenarioSpeaker = "キャラクター";
const char* const kScenarioValue = "値1";
const char* const kScenarioChoices[] = {"選択肢1", "選択肢2", "選択肢3"};
// The hints' table names each hint's page: a language may have its own.
const char* const kHintTable = "HintDataStore";
const char* const kHintPage = "url";

using Found = std::function<void(const std::string& text, const std::string& key)>;

// Hands over a cell only when it is there, is a string and is not empty, so callers can ask for
// columns that a row may lack.
void StringAt(const gh::Json& row, const char* key, const Found& found) {
    auto it = row.find(key);
    if (it != row.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
        found(it->get<std::string>(), key);
}

// The shown texts of one table row (a sheet's, or an object of an asset's JSON).
void RowTexts(const gh::Json& row, bool hints, const Found& found) {
    if (!row.is_object()) return;
    // A string in the command column marks a scenario row. Its cells are picked by command, and
    // the return below keeps the general field names from being tried on the same row.
    if (auto command = row.find(kScenarioCommand); command != row.end() && command->is_string()) {
        const std::string& word = command->get_ref<const std::string&>();
        StringAt(row, kScenarioLine, found);
        if (word == "TEXT") {
            StringAt(row, kScenarioSpeaker, found);
            StringAt(row, kScenarioValue, found);
        } else if (word == "SELECT") {
            StringAt(row, kScenarioValue, found);
        }
        // The options are looked for whatever the command is; rows without them give nothing,
        // since StringAt drops missing and empty cells.
        for (const char* choice : kScenarioChoices) StringAt(row, choice, found);
        return;
    }
    // Other rows are matched by field name. The page address counts only in the hints' table, so a
    // "url" field of another table is left alone.
    for (auto it = row.begin(); it != row.end(); ++it)
        if (kShownFields.contains(it.key()) || (hints && it.key() == kHintPage))
            StringAt(row, it.key().c_str(), found);
}

// Every row of a JSON tree: each object is tried as one.
void JsonRows(const gh::Json& j, const std::string& pointer, bool hints,
              const std::function<void(const std::string&, const std::string&)>& found) {
    // An object is first tried as a row itself, then its nested objects and arrays are searched.
    // The pointer grows with each step down, so that a find can be traced back to its line in the
    // file.
    if (j.is_object()) {
        RowTexts(j, hints,
                 [&](const std::string& text, const std::string& key) { found(text, Ptr(pointer, key)); });
        // A scenario row is not searched further: RowTexts has already picked what it shows, and
        // going deeper could report fields that the player does not see.
        if (!j.contains(kScenarioCommand))
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.value().is_structured()) JsonRows(it.value(), Ptr(pointer, it.key()), hints, found);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) JsonRows(j[i], Ptr(pointer, i), hints, found);
    }
}

// Cuts the folder, the last extension and then everything from the first remaining dot:
// "sheets/Items.main.csv" gives the stem "Items.main" and the table "Items". Sheets and assets are
// matched by this name.
std::string TableName(const std::string& file) {
    std::string name = fs::path(file).stem().string();
    return name.substr(0, name.find('.'));
}

// Carries the growing list through the passes. It keeps a reference to the Lint it was given,
// which must outlive it.
class Collector {
  public:
    explicit Collector(Lint& lint) : lint_(lint) {}

    // Text without Japanese script needs no translation and is dropped, unless `always` is set.
    // That is for hint pages, whose addresses may hold no Japanese but can still differ by
    // language. Empty text is dropped even then.
    void Add(const std::string& text, const std::string& file, int line, bool always = false) {
        if (text.empty() || (!always && !HasJapaneseScript(text))) return;
        out_.push_back({text, file, line});
    }

    void ObjectFiles() {
        LintContent content;
        for (const char* folder : {"scenes", "templates", "resources"})
            for (const std::string& file : FilesIn(lint_.root(), folder, ".json")) {
                // The try is around one file, so a file that does not load costs its own texts and
                // the others are still gathered.
                try {
                    content.objectFiles.emplace_back(file, gh::ReadContentJson(file));
                } catch (const gh::ContentError&) {
                    // reported by the loading checks
                }
            }
        // The walk starts once all files are read. Each find's line is looked up from the
        // component's pointer with the field, and for "texts" also the index, added.
        ForEachComponent(content, [&](const ComponentAt& c) {
            if (auto text = c.fields.find("text"); text != c.fields.end() && text->is_string())
                Add(text->get<std::string>(), c.file, lint_.Line(c.file, Ptr(c.pointer, "text")));
            if (auto texts = c.fields.find("texts"); texts != c.fields.end() && texts->is_array())
                for (size_t i = 0; i < texts->size(); ++i)
                    if ((*texts)[i].is_string())
                        Add((*texts)[i].get<std::string>(), c.file,
                            lint_.Line(c.file, Ptr(Ptr(c.pointer, "texts"), i)));
        });
    }

    void Sheets(std::set<std::string>& tables) {
        for (const std::string& sheet : FilesIn(lint_.root(), "sheets", ".csv")) {
            const std::string table = TableName(sheet);
            // The name is taken down before the sheet is read, so a sheet that fails to convert
            // still claims its table and JsonTables does not fall back to the asset.
            tables.insert(table);
            try {
                const std::string csv = ReadCsvFile((lint_.root() / sheet).string());
                const auto rows =
                    Orvo::DataUtil::CSVToJsonRows::Convert(csv, Orvo::DataUtil::CSVRules::Sheet);
                const std::vector<int> lines = ContentTranslations::RecordLines(csv);
                for (size_t i = 0; i < rows.size(); ++i) {
                    const int line = i + 1 < lines.size() ? lines[i + 1] : 1;
                    RowTexts(gh::Json::parse(rows[i]), table == kHintTable,
                             [&](const std::string& text, const std::string& key) {
                                 // RowTexts hands over this key for the hints' table alone, so the
                                 // test is enough to let a page address past the Japanese filter.
                                 Add(text, sheet, line, key == kHintPage);
                             });
                }
            } catch (const std::exception&) {
                // reported by the sheet check
            }
        }
    }

    // Assets that no sheet imports into, and the settings files.
    void JsonTables(const std::set<std::string>& fromSheets) {
        std::vector<std::string> files = FilesIn(lint_.root(), "assets", ".json");
        for (const std::string& file : FilesIn(lint_.root(), "settings", ".json")) files.push_back(file);
        for (const std::string& file : files) {
            const std::string table = TableName(file);
            // Only assets give way to a sheet of the same name. A settings file is read even when
            // a sheet shares its table name.
            if (file.starts_with("assets/") && fromSheets.contains(table)) continue;
            try {
                const gh::Json j = gh::ReadContentJson(file);
                // The string table has a reader of its own, ReadStringTable, so its rows are not
                // gathered here as content texts.
                if (j.is_object() && j.value("type", std::string()) == "StringDataStore") continue;
                JsonRows(j, "", table == kHintTable,
                         [&](const std::string& text, const std::string& pointer) {
                             // Here the find comes with its whole pointer and not the bare key, so
                             // the hint page is known by the pointer's last part.
                             Add(text, file, lint_.Line(file, pointer),
                                 pointer.ends_with(std::string("/") + kHintPage));
                         });
            } catch (const gh::ContentError&) {
                // reported by the loading checks
            }
        }
    }

    void Macros() {
        using Orvo::ADVGame::CommandType;
        using Orvo::ADVGame::CommandValueType;
        for (const std::string& file : FilesIn(lint_.root(), "macros", ".txt")) {
            // The source is kept beside the parsed cuts because the cuts' texts are searched for
            // in it to learn their lines.
            const std::string& source = lint_.Text(file);
            std::vector<std::shared_ptr<Orvo::ADVGame::ICutVO>> cuts;
            try {
                cuts = Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil(source).Deserialize();
            } catch (const gh::ContentError&) {
                continue;  // reported by the macro check
            }
            size_t cursor = 0;
            // Texts are written in the order the cuts hold them: each is looked for after the last.
            auto place = [&](const std::string& text) {
                // Only the first line is searched for: a text of several lines is placed by where
                // it begins, however the source writes its breaks.
                const std::string first = text.substr(0, text.find('\n'));
                size_t at = source.find(first, cursor);
                if (at == std::string::npos) at = source.find(first);
                if (at == std::string::npos) return 1;
                cursor = at;
                return Lint::LineAt(source, at);
            };
            // The script test comes before the search although Add repeats it: a text that would
            // be dropped must not move the cursor and so shift the places of later ones.
            auto add = [&](const std::string& text) {
                if (!text.empty() && HasJapaneseScript(text)) Add(text, file, place(text));
            };
            for (const auto& cut : cuts) {
                for (const auto& command : cut->Commands()) {
                    const CommandType type = command->CommandHeadVO().CommandType();
                    if (type != CommandType::SELECT && type != CommandType::SELADD) continue;
                    // The two choice commands keep the words shown to the player under different
                    // value types: SELECT under VALUE, SELADD under TEXT.
                    const CommandValueType shown =
                        type == CommandType::SELECT ? CommandValueType::VALUE : CommandValueType::TEXT;
                    for (const auto& value : command->CommandValues())
                        if (value->CommandValueType() == shown) add(value->Value());
                }
                add(cut->WindowVO().WindowCharacterName());
                add(cut->WindowVO().WindowText());
            }
        }
    }

    // Moves the list out, so it is called last, after the passes.
    std::vector<ContentText> Take() { return std::move(out_); }

  private:
    Lint& lint_;
    std::vector<ContentText> out_;
};

}  // namespace

std::vector<ContentText> ContentTexts(Lint& lint) {
    Collector collect(lint);
    collect.ObjectFiles();
    std::set<std::string> fromSheets;
    collect.Sheets(fromSheets);
    collect.JsonTables(fromSheets);
    collect.Macros();
    return collect.Take();
}

// Looks through the assets for a StringDataStore whose CSV exists and returns the first one that
// reads to its end; later ones are not looked at. With none in the content, the result has an
// empty file name and no rows.
StringTable ReadStringTable(Lint& lint, Language language) {
    StringTable table;
    for (const std::string& file : FilesIn(lint.root(), "assets", ".json")) {
        try {
            const gh::Json j = gh::ReadContentJson(file);
            if (!j.is_object() || j.value("type", std::string()) != "StringDataStore") continue;
            const gh::Json fields = j.value("fields", gh::Json::object());
            const std::string path = fields.value("stringCSV", std::string());
            if (path.empty() || !gh::ContentPath::Exists(path)) continue;
            // Set before the rows are converted, so the table's file is known even if its text
            // then fails to read.
            table.file = path;
            std::string_view text = lint.Text(path);
            // One closing line break is cut before both the conversion and the record count, so
            // that the two work on the same text.
            if (text.ends_with("\r\n")) text.remove_suffix(2);
            const auto rows = Orvo::DataUtil::CSVToJsonRows::Convert(text, Orvo::DataUtil::CSVRules::Local);
            const std::vector<int> lines = ContentTranslations::RecordLines(text);
            const char* column = Orvo::UISystem::StringDataStore::ColumnOf(language);
            for (size_t i = 0; i < rows.size(); ++i) {
                const gh::Json row = gh::Json::parse(rows[i]);
                StringTableRow out;
                out.japanese = row.value("japaneseText", std::string());
                out.translation = row.value(column, std::string());
                out.line = i + 1 < lines.size() ? lines[i + 1] : 1;
                // A row without Japanese text has no key and is left out. One without a
                // translation is kept with "", which is how a caller sees what is still
                // untranslated.
                if (!out.japanese.empty()) table.rows.push_back(std::move(out));
            }
            return table;
        } catch (const std::exception&) {
            // reported by the string table's checks
        }
    }
    return table;
}

// Every file of the language gets an entry, in the order FilesOf gives them, with either its rows
// or the reason it failed.
std::vector<TranslationFile> ReadTranslationFiles(Language language) {
    std::vector<TranslationFile> files;
    const size_t maxBytes = ContentTranslations::CurrentLimits().maxFileBytes;
    for (const std::string& file : ContentTranslations::FilesOf(language)) {
        TranslationFile read;
        read.file = file;
        std::error_code ec;
        // The size is asked for before reading, so an oversized file is never loaded. The error
        // code form turns a missing file into a failure entry instead of an exception. A file of
        // exactly maxBytes is still read.
        const auto size = fs::file_size(gh::ContentPath::Resolve(file), ec);
        if (ec) {
            read.failure = ec.message();
        } else if (size > maxBytes) {
            read.failure = "larger than " + std::to_string(maxBytes) + " bytes: the game does not read it";
        } else {
            try {
                read.rows = ContentTranslations::ReadRows(gh::ContentPath::ReadText(file));
            } catch (const gh::ContentError& e) {
                read.failure = e.what();
            }
        }
        files.push_back(std::move(read));
    }
    return files;
}

// Drops only the last extension and keeps the folders, so two sources in one folder that differ
// just in their extension share a translation file.
std::string TranslationFileFor(Language language, const std::string& sourceFile) {
    const fs::path source(sourceFile);
    return ContentTranslations::FolderOf(language) + "/" +
           (source.parent_path() / source.stem()).generic_string() + ".csv";
}

}  // namespace tool
