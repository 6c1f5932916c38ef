/*
 * Turns Japanese content texts into the language shown, through one table of translations shared
 * by the whole program. Attach, Choose and ChooseAtStart settle the language and end in Refresh,
 * which fills the table, gives the labels their lookup and picks the font. Table reads the
 * language's CSV files first and the string table second, the first entry for a text winning, and
 * reads again once the language or the string table's text differs. The rest finds, reads and
 * writes the CSV files and detects Japanese left untranslated.
 */
#include "data/strings/ContentTranslations.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "data/import/CSVToJsonRows.h"
#include "data/import/JsonRows.h"
#include "data/strings/StringDataStore.h"
#include "data/strings/TextFormat.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/media/Font.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/DataAsset.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

namespace Orvo::UISystem {

namespace {

namespace fs = std::filesystem;

// A CSV record as its columns give it; ReadRows adds the line number to make a TranslationRow.
// ReadRows requires the first two columns, not kWhereColumn.
struct RowRecord {
    std::string japanese;
    std::string translation;
    std::string where;
    static void Fields(gh::FieldSet<RowRecord>& f) {
        f(ContentTranslations::kJapaneseColumn, &RowRecord::japanese);
        f(ContentTranslations::kTranslationColumn, &RowRecord::translation);
        f(ContentTranslations::kWhereColumn, &RowRecord::where);
    }
};

struct State {
    // Not owned: whoever attaches a store keeps it alive until Detach, except the content's own,
    // which contentTable holds.
    const StringDataStore* strings = nullptr;
    std::shared_ptr<const StringDataStore> contentTable;  // AttachContentTable's, kept alive
    ContentTranslations::Limits limits;
    // The translations of `language`, read from its files and the string table's column.
    Language language = Language::NONE;
    // Kept only to be compared with the current text's address, together with its size; never read
    // through.
    const std::string* stringsText = nullptr;
    size_t stringsSize = 0;
    std::unordered_map<std::string, std::string> table;
};
State& S() {
    static State s;
    return s;
}
// Drops the attached store, the limits and the table together, so none can outlast the others.
GH_STATIC_RESET([] { S() = State{}; });

// The rows of a language's file, or none (logged) when it is too large or does not read.
std::vector<TranslationRow> RowsOf(const std::string& file) {
    std::error_code ec;
    const auto size = fs::file_size(gh::ContentPath::Resolve(file), ec);
    // The size is checked before the file is read, so a file over the limit is never loaded into
    // memory.
    const size_t limit = S().limits.maxFileBytes;
    if (ec || size > limit) {
        gh::Log::Error(file + ": " + (ec ? ec.message() : "larger than " + std::to_string(limit) + " bytes") +
                       "; its translations are not shown");
        return {};
    }
    // A ContentError costs the rows of this file alone; the language's other files are still read.
    try {
        return ContentTranslations::ReadRows(gh::ContentPath::ReadText(file));
    } catch (const gh::ContentError& e) {
        gh::Log::Error(file + ": " + e.what() + "; its translations are not shown");
        return {};
    }
}

// Files come in sorted order and try_emplace keeps the first entry, so the earlier path wins for a
// text translated twice. Empty translations are passed over and do not take the place: with "" in
// a.csv and "Hello" in b.csv, the text gets "Hello".
void ReadFiles(Language language, std::unordered_map<std::string, std::string>& table) {
    for (const std::string& file : ContentTranslations::FilesOf(language))
        for (auto& row : RowsOf(file))
            if (!row.translation.empty())
                table.try_emplace(std::move(row.japanese), std::move(row.translation));
}

// The table of the language shown, read again when the language or the string table's text has
// changed.
const std::unordered_map<std::string, std::string>& Table() {
    State& s = S();
    const Language language = ContentTranslations::Shown();
    const std::string* stringsText =
        s.strings && s.strings->stringCSV ? &s.strings->stringCSV->text : nullptr;
    const size_t stringsSize = stringsText ? stringsText->size() : 0;
    // The usual way out: every lookup comes through here, so files are read only after a change.
    if (language == s.language && stringsText == s.stringsText && stringsSize == s.stringsSize)
        return s.table;
    // NONE means that no language is loaded: either nothing was shown from a table yet, or Detach
    // has already told the labels.
    const bool changed = s.language != Language::NONE;
    s.language = language;
    s.stringsText = stringsText;
    s.stringsSize = stringsSize;
    s.table.clear();
    if (language != Language::JAPANESE && language != Language::NONE) {
        ReadFiles(language, s.table);
        if (s.strings)
            for (const StringRowVO& row : s.strings->StringRowVOs()) {
                // TextOf recognises a CSV row by its address, and the rows of this loop are
                // copies, so the stored row is fetched first. It is also the first of any rows
                // sharing the key.
                const StringRowVO* first = s.strings->FindRow(row.japaneseText);
                const std::string& text = s.strings->TextOf(first ? *first : row);
                // Texts already translated by the language's files keep that translation.
                if (!text.empty()) s.table.try_emplace(row.japaneseText, text);
            }
    }
    // Labels keep what the old table gave them.
    if (changed) gh::Text::LookupChanged();
    return s.table;
}

// The labels' lookup; null tells that there is no translation. The pointer leads into the table
// and holds until the table is next cleared, so it should not be kept across a change of language.
const std::string* Lookup(const std::string& text) {
    if (text.empty()) return nullptr;
    const auto& table = Table();
    auto found = table.find(text);
    return found == table.end() ? nullptr : &found->second;
}

void UseFontOf(Language language) {
    const StringDataStore* strings = S().strings;
    // NONE has to stop here, as GetFontFromSelectedLanguage throws for it.
    if (!strings || language == Language::NONE) return;
    const std::string& font = strings->GetFontFromSelectedLanguage();
    // An empty name and an absolute path go on unchanged; anything else is taken as a content path
    // and resolved.
    gh::Font::Use(font.empty() || font.starts_with("/") ? font : gh::ContentPath::Resolve(font).string());
}

// Puts the language shown in force: the labels' lookup and the font.
void Refresh() {
    const Language language = ContentTranslations::Shown();
    // Called for its effect: going back to Japanese removes the lookup, so no label would cause
    // the old table to be cleared and the change announced.
    Table();
    gh::Text::SetLookup(language == Language::JAPANESE || language == Language::NONE ? nullptr : &Lookup);
    UseFontOf(language);
}

}  // namespace

// A new limit counts from the next read. Table does not compare limits, so a table already filled
// stays as it is.
ContentTranslations::Limits& ContentTranslations::CurrentLimits() { return S().limits; }

void ContentTranslations::Attach(const StringDataStore* strings) {
    S().strings = strings;
    Refresh();
}

void ContentTranslations::Detach(const StringDataStore* strings) {
    // A controller that goes after its successor has attached must not take away the successor's
    // store.
    if (S().strings != strings) return;
    S().strings = nullptr;
    S().stringsText = nullptr;
    // Makes the next call of Table load again, from the files alone, if a language other than
    // Japanese is still chosen.
    S().language = Language::NONE;
    S().table.clear();
    gh::Text::LookupChanged();
}

void ContentTranslations::AttachContentTable() {
    if (S().strings || !gh::ContentPath::Exists(std::string(kStringTable) + ".json")) return;
    try {
        // The shared pointer is stored before Attach, which keeps only a raw one.
        S().contentTable = gh::Assets::Load<StringDataStore>(kStringTable);
        Attach(S().contentTable.get());
    } catch (const gh::ContentError& e) {
        gh::Log::Error(e.what());
    }
}

// Without a store the order is that of SelectedLanguage, with Japanese in place of the asset's own
// setting.
Language ContentTranslations::Shown() {
    if (const StringDataStore* strings = S().strings) return strings->SelectedLanguage();
    return StringDataStore::ChosenLanguage().value_or(
        StringDataStore::LanguageOverride().value_or(Language::JAPANESE));
}

void ContentTranslations::Choose(Language language) {
    // Set before Refresh, which learns the language from Shown.
    StringDataStore::SetChosenLanguage(language);
    Refresh();
}

void ContentTranslations::ChooseAtStart(std::optional<Language> saved,
                                        const std::vector<std::string>& systemLanguages) {
    // The override is not stored as the chosen language: it takes effect by itself, and a later
    // Choose can still replace it.
    if (StringDataStore::LanguageOverride()) return Refresh();
    if (saved) return Choose(*saved);
    // The first played language in the system's order wins: "fr-FR", "en_US" gives English. When
    // none matches, no choice is made and the store's setting or Japanese applies.
    for (const std::string& code : systemLanguages)
        if (auto language = LanguageFromCode(code)) return Choose(*language);
    Refresh();
}

// May return its own argument, so the caller must keep that string alive as long as it uses the
// result.
const std::string& ContentTranslations::Of(const std::string& japanese) {
    const std::string* shown = Lookup(japanese);
    return shown ? *shown : japanese;
}

namespace {
// One pass over the pattern, so a value holding "{1}" is never filled in again.
std::string Filled(const std::string& pattern, std::initializer_list<std::string> arguments) {
    return TextFormat::Fill(pattern, std::vector<std::string>(arguments));
}
}  // namespace

std::string ContentTranslations::Format(const std::string& format,
                                        std::initializer_list<std::string> arguments) {
    // The format is looked up with its placeholders still in it, because that is the key; a filled
    // text such as "3 / 5" would not be found under "{0} / {1}".
    return Filled(Of(format), arguments);
}

void ContentTranslations::Show(gh::Text& label, const std::string& japanese,
                               std::string (*shape)(std::string)) {
    const std::string& shown = Of(japanese);
    // Both texts go through the same shape, so that the room measured for the Japanese includes
    // its line breaks too.
    label.SetTranslatedText(shape ? shape(shown) : shown, shape ? shape(japanese) : japanese);
}

void ContentTranslations::ShowFormat(gh::Text& label, const std::string& format,
                                     std::initializer_list<std::string> arguments) {
    // The arguments go into both texts as given; they are not translated themselves.
    label.SetTranslatedText(Filled(Of(format), arguments), Filled(format, arguments));
}

// Scans the values, since the table is keyed by the Japanese text; the time grows with the table.
// While Japanese is shown the table is empty and the answer is false.
bool ContentTranslations::IsTranslation(const std::string& text) {
    for (const auto& [japanese, translation] : Table())
        if (translation == text) return true;
    return false;
}

namespace {
template <class Pred>
bool AnyCharacter(std::string_view text, Pred pred) {
    // The loop has no step of its own: DecodeUtf8 moves pos past the character it reads.
    for (size_t pos = 0; pos < text.size();)
        if (pred(gh::text::DecodeUtf8(text, pos))) return true;
    return false;
}

// The Japanese texts other languages' files translate: what a Chinese label must not show as is.
const std::unordered_set<std::string>& KnownJapanese() {
    static std::unordered_set<std::string> known;
    static fs::path root;
    // Reading the files of all played languages is slow, so the set is kept for as long as the
    // content root stays the same.
    if (root == gh::ContentPath::Root()) return known;
    root = gh::ContentPath::Root();
    known.clear();
    // Rows with an empty translation count as well: their key is a Japanese text all the same.
    for (Language language : kPlayedLanguages)
        for (const std::string& file : ContentTranslations::FilesOf(language))
            for (auto& row : RowsOf(file)) known.insert(std::move(row.japanese));
    if (const StringDataStore* strings = S().strings)
        for (const StringRowVO& row : strings->StringRowVOs()) known.insert(row.japaneseText);
    return known;
}
}  // namespace

bool ContentTranslations::HasJapaneseScript(std::string_view text) {
    return AnyCharacter(text, [](char32_t c) {
        // In order: punctuation with hiragana and katakana, small katakana extensions, three
        // blocks of kanji, and full-width and half-width forms. One such character is enough, so
        // "OK" followed by a full-width "！" (U+FF01) counts.
        return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
               (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
    });
}

bool ContentTranslations::HasKana(std::string_view text) {
    // Starts at U+3041 to leave out the punctuation before it, such as "。" (U+3002), which Chinese
    // uses too.
    return AnyCharacter(
        text, [](char32_t c) { return (c >= 0x3041 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); });
}

bool ContentTranslations::LooksUntranslated(const std::string& text) {
    const Language language = Shown();
    // The script test comes before IsTranslation, so plain Latin texts are spared the scan of the
    // table.
    if (language == Language::JAPANESE || language == Language::NONE || !HasJapaneseScript(text) ||
        IsTranslation(text))
        return false;
    // Chinese is written in kanji too: kana, or a text known as Japanese, gives it away.
    if (language == Language::CHINESE) return HasKana(text) || KnownJapanese().contains(text);
    return true;
}

std::string ContentTranslations::FolderOf(Language language) {
    return std::string("translations/") + LanguageCode(language);
}

std::vector<std::string> ContentTranslations::FilesOf(Language language) {
    std::vector<std::string> files;
    const std::string folder = FolderOf(language);
    std::error_code ec;
    const fs::path root = gh::ContentPath::Resolve(folder);
    if (!fs::is_directory(root, ec)) return files;
    const size_t limit = S().limits.maxFiles;
    bool more = false;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".csv") continue;
        // Counted as found: a folder of many files costs no more than the limit.
        if (files.size() == limit) {
            more = true;
            break;
        }
        // Gives a content path with forward slashes on every system, such as
        // "translations/en/quests/a.csv".
        files.push_back(folder + "/" + fs::relative(it->path(), root, ec).generic_string());
    }
    if (more)
        gh::Log::Error(folder + " holds more than " + std::to_string(limit) +
                       " translation files; the rest are not read");
    // Directory order is unspecified; sorting makes the winner among duplicate texts the same on
    // every machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<TranslationRow> ContentTranslations::ReadRows(std::string_view csv) {
    // A text without any line break passes: it is a header alone and gives no rows.
    if (csv.find('\n') != std::string_view::npos && csv.find("\r\n") == std::string_view::npos)
        throw gh::ContentError("the rows end in LF alone; a translation file's rows end in CR LF");
    // A saved file's last line break ends its last row rather than starting an empty one.
    if (csv.ends_with("\r\n")) csv.remove_suffix(2);
    const std::vector<std::string> jsonRows =
        DataUtil::CSVToJsonRows::Convert(csv, DataUtil::CSVRules::Local);
    // Columns can be checked only on converted rows, so a table without records is accepted
    // whatever its header.
    if (!jsonRows.empty())
        for (const char* column : {kJapaneseColumn, kTranslationColumn})
            if (DataUtil::JsonRows::ColumnOf(jsonRows, column) == 0)
                throw gh::ContentError(std::string("the header has no column \"") + column + "\"");
    const std::vector<RowRecord> records = DataUtil::JsonRows::Read<RowRecord>(jsonRows);
    const std::vector<int> lines = RecordLines(csv);
    std::vector<TranslationRow> rows;
    rows.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        rows.push_back({records[i].japanese, records[i].translation, records[i].where,
                        i + 1 < lines.size() ? lines[i + 1] : 0});
    return rows;
}

namespace {
// Quotes a cell that holds a comma, quote or line break, doubling the quotes inside: a"b becomes
// "a""b".
std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}
}  // namespace

// Writes what ReadRows accepts: its column names and CR LF after each row. The line numbers are
// not written, as they follow from the position.
std::string ContentTranslations::WriteRows(const std::vector<TranslationRow>& rows) {
    std::string out = std::string(kJapaneseColumn) + "," + kTranslationColumn + "," + kWhereColumn + "\r\n";
    for (const TranslationRow& row : rows)
        out += Cell(row.japanese) + "," + Cell(row.translation) + "," + Cell(row.where) + "\r\n";
    return out;
}

// Follows the quotes, so a break inside a quoted cell moves the line on but starts no record. A
// header, a record whose quoted cell spans two lines and one more record give 1, 2, 4.
std::vector<int> ContentTranslations::RecordLines(std::string_view csv) {
    std::vector<int> starts;
    if (csv.empty()) return starts;
    starts.push_back(1);
    int line = 1;
    bool quoted = false, cellStart = true;
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            // A doubled quote is a quote in the text; skipping its second half keeps the cell
            // open.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else if (c == '\n') {
                ++line;
            }
            continue;
        }
        // A quote opens a quoted cell only as its first character; elsewhere it is ordinary text.
        if (c == '"' && cellStart) {
            quoted = true;
            cellStart = false;
        } else if (c == ',') {
            cellStart = true;
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            ++i;
            ++line;
            cellStart = true;
            // A line break that ends the text starts no further record.
            if (i + 1 < csv.size()) starts.push_back(line);
        } else {
            // An LF alone counts as a line of the file but not as the end of a record.
            if (c == '\n') ++line;
            cellStart = false;
        }
    }
    return starts;
}

}  // namespace Orvo::UISystem
