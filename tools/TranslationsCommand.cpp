// translations LANG [--content DIR]: adds a row, to be filled by a translator, for every text of
// the content that LANG has no translation of, keeping every row already written; then says
// what is left to translate and which translations are no longer used.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ContentPath.h"
#include "tools/ContentTexts.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;
using Orvo::UISystem::ContentTranslations;
using Orvo::UISystem::Language;
using Orvo::UISystem::TranslationRow;

// Written as a JSON string, a text with line breaks or quotes stays on one line of the report.
std::string Quoted(const std::string& text) { return gh::Json(text).dump(); }

// Appends `rows` to a file's text (a new file starts with the header), as a translator's editor
// would have saved them.
void Append(const fs::path& path, const std::vector<TranslationRow>& rows) {
    std::string text;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string added = ContentTranslations::WriteRows(rows);
    // An existing but empty file is treated like a new one and gets the header too.
    if (text.empty()) {
        text = added;
    } else {
        // Without its closing line break the last row already there would run into the first one
        // added.
        if (!text.ends_with("\r\n")) text += "\r\n";
        text += added.substr(added.find("\r\n") + 2);  // without the header
    }
    fs::create_directories(path.parent_path(), ec);
    // The new text goes to a neighbouring file that then takes the old one's place by a rename, so
    // the translator's file is not cut short and refilled. Lying in the same folder keeps the
    // rename within one file system. A folder that could not be created shows up here as a failed
    // write.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw ToolError("cannot write " + temporary.string());
    }
    fs::rename(temporary, path, ec);
    if (ec) throw ToolError("cannot write " + path.string() + ": " + ec.message());
}

int RunTranslations(const std::vector<std::string>& args) {
    ParsedArgs parsed =
        ParseArgs(args, {.valued = {"--content"},
                         .maxWords = 1,
                         .tooMany = "usage: glassharbor-tool translations LANG [--content DIR]"});
    if (parsed.words.empty()) throw UsageError("usage: glassharbor-tool translations LANG [--content DIR]");
    const std::string code = parsed.words[0];
    const auto language = Orvo::UISystem::LanguageFromCode(code);
    // The code has to be spelled exactly as LanguageCode writes it. Japanese is refused because it
    // is the language the rows are translated from.
    if (!language || code != Orvo::UISystem::LanguageCode(*language) || *language == Language::JAPANESE)
        throw UsageError("\"" + code + "\" is no language to translate into (en, zh)");
    const fs::path content = ContentFolder(parsed.Value("--content"));
    gh::ContentPath::SetRoot(content);
    // From here on the log stays off the console, which leaves the output to the report printed
    // below.
    gh::Log::SetConsoleEnabled(false);
    Lint lint(content);

    // What is translated or has its row already, in the files or the string table.
    std::set<std::string> written;
    // Every file is read before any is changed, so one that does not read stops the command with
    // nothing added.
    std::vector<TranslationFile> files = ReadTranslationFiles(*language);
    for (const TranslationFile& file : files) {
        if (!file.failure.empty())
            throw ToolError(file.file + ": the translation file does not read (" + file.failure +
                            "); mend it first");
        // A row still waiting for its translation counts as well, so running the command again
        // does not add it twice.
        for (const TranslationRow& row : file.rows) written.insert(row.japanese);
    }
    std::set<std::string> labels;
    for (const StringTableRow& row : ReadStringTable(lint, *language).rows) {
        labels.insert(row.japanese);
        // A label without a translation in the table is not marked as written, so it still gets a
        // row if the content shows the same text. Being in `labels`, it is not reported as unused
        // below.
        if (!row.translation.empty()) written.insert(row.japanese);
    }

    const std::vector<ContentText> texts = ContentTexts(lint);
    std::set<std::string> shown;
    std::map<std::string, std::vector<TranslationRow>> added;  // by translation file
    for (const ContentText& text : texts) {
        shown.insert(text.text);
        // The insert both tests and marks: a text shown in two scenes gets a single row, in the
        // file of the place that comes first in `texts`.
        if (!written.insert(text.text).second) continue;
        added[TranslationFileFor(*language, text.file)].push_back(
            {text.text, "", text.file + ":" + std::to_string(text.line), 0});
    }
    size_t addedRows = 0;
    for (const auto& [file, rows] : added) {
        Append(content / file, rows);
        std::printf("%s: %zu rows added\n", file.c_str(), rows.size());
        addedRows += rows.size();
    }

    // What a translator has left: the rows without their translation, and old rows to reuse.
    size_t waiting = addedRows, unused = 0;
    for (const TranslationFile& file : files)
        for (const TranslationRow& row : file.rows) {
            // A row whose text is gone counts as unused even when its translation is empty, and so
            // never as waiting.
            if (!shown.contains(row.japanese) && !labels.contains(row.japanese)) {
                std::printf("%s:%d: no longer in the content: %s\n", file.file.c_str(), row.line,
                            Quoted(row.japanese).c_str());
                ++unused;
            } else if (row.translation.empty()) {
                ++waiting;
            }
        }
    std::printf("%s: %zu rows to translate, %zu translations no longer used\n", code.c_str(), waiting,
                unused);
    return 0;
}

}  // namespace
}  // namespace tool

GH_TOOL_COMMAND({"translations", "adds the rows a language lacks to its translation files",
                 "usage: glassharbor-tool translations LANG [--content DIR]\n"
                 "\n"
                 "LANG is en or zh. For every text of the content (default: the sample game's) that\n"
                 "has no translation into LANG and no row yet, adds a row with an empty translation\n"
                 "to the file of its place: a text of scenes/1_1_Quest.json to\n"
                 "translations/LANG/scenes/1_1_Quest.csv, created when missing. Rows already\n"
                 "written stay as they are. A translation file is CSV with rows ending in CR LF:\n"
                 "  japanese,translation,where\n"
                 "the Japanese text exactly as the content writes it (its own key: an edited text\n"
                 "needs a new row), the text to show, and the place the text was found. Labels of\n"
                 "the string table (strings.csv) are translated there instead.\n"
                 "Then prints each file's rows added, every row whose Japanese text is no longer in\n"
                 "the content (its translation may serve the edited text), and the count of rows\n"
                 "left to translate. lint reports the same, per language.\n",
                 tool::RunTranslations});
