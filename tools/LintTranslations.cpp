// The checks of `lint` on the translations: for each language of translations/, the texts of
// the content without a translation, the translations whose Japanese text is no longer in the
// content, rows said twice, placeholders lost, and files that do not read.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "data/strings/StringDataStore.h"
#include "tools/ContentTexts.h"
#include "tools/Lint.h"

namespace tool {

namespace {

namespace fs = std::filesystem;
using Orvo::UISystem::ContentTranslations;
using Orvo::UISystem::Language;

// Compares the translation files with the texts of the content and reports each mismatch through
// the Lint object. CheckTranslations turns the subfolders of translations/ into languages, gathers
// the content's texts once and hands them to CheckLanguage for each language. There a map of
// translated texts is filled from the translation files, then from the string table, and only then
// searched for gaps, so the filling steps must stay ahead of the searches. A second look at the
// files' rows finds those whose Japanese text neither the content nor the string table holds.
std::string Quoted(const std::string& text) { return gh::Json(text).dump(); }

std::string At(const std::string& file, int line) { return file + ":" + std::to_string(line); }

// The placeholders ("{0}", "{1}"...) a text holds, which its translation must keep.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    // The search resumes one character after the last '{', not after its '}', so an inner brace
    // still gets its turn: in "{{0}}" the first try sees "{0" and is refused, the second sees "0"
    // and yields "{0}".
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t close = text.find('}', open);
        // With no '}' after this '{' there is none after a later one either, so the scan can end.
        if (close == std::string::npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        // One or two digits make a placeholder: "{7}" and "{12}" count, while "{}", "{name}" and
        // "{123}" are taken as ordinary text.
        if (!inside.empty() && inside.size() <= 2 &&
            inside.find_first_not_of("0123456789") == std::string::npos)
            out.insert(text.substr(open, close - open + 1));
    }
    return out;
}

// The texts come from the caller because they are the same for every language; the map and sets
// below are built afresh on each call.
void CheckLanguage(Lint& lint, Language language, const std::vector<ContentText>& texts) {
    const std::string code = Orvo::UISystem::LanguageCode(language);
    const std::string prefix = code + ": ";
    std::map<std::string, std::string> translated;  // Japanese text -> where its translation is
    const std::vector<TranslationFile> files = ReadTranslationFiles(language);
    for (const TranslationFile& file : files) {
        // An unreadable file adds nothing to the map, so a text translated only there is also
        // reported as missing further down.
        if (!file.failure.empty()) {
            lint.Error(file.file, file.failureLine,
                       prefix + "the translation file does not read: " + file.failure);
            continue;
        }
        for (const auto& row : file.rows) {
            // try_emplace leaves an existing entry alone, so the first filled row wins and its
            // place is what the warning on a later row quotes.
            auto [first, fresh] = translated.try_emplace(row.japanese, At(file.file, row.line));
            if (!fresh) {
                lint.Warning(file.file, row.line,
                             prefix + Quoted(row.japanese) + " is translated again (first at " +
                                 first->second + "): this row is never used");
                continue;
            }
            // A blank row is no translation: taking it out again lets a later row with the same
            // text count as the first, and lets the text be reported as missing if none follows.
            // The iterator is invalid after this.
            if (row.translation.empty()) translated.erase(first);
            for (const std::string& mark : Placeholders(row.japanese))
                if (!row.translation.empty() && row.translation.find(mark) == std::string::npos)
                    lint.Warning(file.file, row.line,
                                 prefix + "the translation of " + Quoted(row.japanese) + " has no " + mark +
                                     ": what it stands for is not shown");
        }
    }
    std::set<std::string> shown;
    for (const ContentText& text : texts) shown.insert(text.text);
    const StringTable strings = ReadStringTable(lint, language);
    std::set<std::string> labels;
    for (const StringTableRow& row : strings.rows) {
        // Labels are kept even when their translation is empty, so a translation file's row for
        // one is not reported as gone from the content.
        labels.insert(row.japanese);
        if (!row.translation.empty()) translated.try_emplace(row.japanese, At(strings.file, row.line));
    }
    // A label's row missing its language: said here for the game's own texts, at the content's
    // place for the rest.
    for (const StringTableRow& row : strings.rows)
        if (!translated.contains(row.japanese) && !shown.contains(row.japanese) &&
            HasJapaneseScript(row.japanese))
            lint.Warning(strings.file, row.line,
                         prefix + "no translation of " + Quoted(row.japanese) + ": the string table's " +
                             Orvo::UISystem::StringDataStore::ColumnOf(language) + " is empty");
    // A text used in several places is warned about once, at the first of them in texts; insert is
    // reached only for untranslated texts.
    std::set<std::string> reported;
    for (const ContentText& text : texts)
        if (!translated.contains(text.text) && reported.insert(text.text).second)
            lint.Warning(text.file, text.line,
                         prefix + "no translation of " + Quoted(text.text) +
                             " (glassharbor-tool translations " + code + " adds its row to " +
                             TranslationFileFor(language, text.file) + ")");
    // Rows whose Japanese text has gone: an edited line is translated again, not kept stale.
    for (const TranslationFile& file : files)
        for (const auto& row : file.rows)
            if (!shown.contains(row.japanese) && !labels.contains(row.japanese))
                lint.Warning(file.file, row.line,
                             prefix + Quoted(row.japanese) + " is no longer a text of the content" +
                                 (row.where.empty() ? "" : " (it was at " + row.where + ")") +
                                 ": its translation is never shown");
}

}  // namespace

void CheckTranslations(Lint& lint) {
    const fs::path folder = lint.root() / "translations";
    std::error_code ec;
    // A content folder without translations/ is valid and gives no warning; the error_code
    // overload answers false instead of throwing.
    if (!fs::is_directory(folder, ec)) return;
    std::vector<Language> languages;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_directory(ec)) continue;
        const std::string name = entry.path().filename().string();
        const auto language = Orvo::UISystem::LanguageFromCode(name);
        // The name must equal the code LanguageCode gives back, so a spelling that
        // LanguageFromCode might accept in another form is still refused. Japanese is refused as
        // the language translated from. The test for no language comes first because the others
        // dereference it.
        if (!language || name != Orvo::UISystem::LanguageCode(*language) || *language == Language::JAPANESE)
            lint.Warning(
                "translations/" + name, 1,
                "\"" + name + "\" is no language to translate into (en, zh): its files are never read");
        else
            languages.push_back(*language);
    }
    // Stopping here spares collecting the content's texts when there is no language to compare
    // them with.
    if (languages.empty()) return;
    const std::vector<ContentText> texts = ContentTexts(lint);
    for (Language language : languages) CheckLanguage(lint, language, texts);
}

}  // namespace tool
