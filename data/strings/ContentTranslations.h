#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/strings/Language.h"

namespace gh {
class Text;
}

namespace Orvo::UISystem {

class StringDataStore;

// One row of a translation file: a Japanese text of the content, its translation, and where the
// text was found when the row was written ("scenes/1_1_Quest.json:120"), for the translator.
struct TranslationRow {
    std::string japanese;
    std::string translation;
    std::string where;
    int line = 0;  // of the file, from 1
};

// The content's texts in the language shown. The Japanese content is the source and each of its
// texts is its own key, so a line edited in Japanese has no translation until one is written for
// the new text. A language's translations are the CSV files under translations/CODE/ (any depth,
// "japanese,translation,where", rows ending in CR LF), and for the interface's labels the
// string table's column of the language. Texts without a translation show as written.
class ContentTranslations {
  public:
    struct Limits {
        static constexpr size_t kDefaultMaxFiles = 1000;
        static constexpr size_t kDefaultMaxFileBytes = size_t{16} << 20;
        size_t maxFiles = kDefaultMaxFiles;          // per language; more are left unread
        size_t maxFileBytes = kDefaultMaxFileBytes;  // a larger file is left unread
    };
    // The limits of every read; tests and tools may change them (reset between tests).
    static Limits& CurrentLimits();

    // The string table (its labels' columns, its fonts per language), given by the interface's
    // controller; the language shown is then put in force.
    static void Attach(const StringDataStore* strings);
    // The table goes with its controller (when it is still the one attached).
    static void Detach(const StringDataStore* strings);
    // The content's string table (kStringTable) until a controller gives one: the run's first
    // screen, before the game's controllers are made, shows the language with its font.
    static void AttachContentTable();
    static constexpr const char* kStringTable = "assets/StringDataStore";
    // The language shown now.
    static Language Shown();
    // Shows `language` from now on: its translations are loaded, labels take its texts and the
    // font becomes the one with its characters, on the screen now shown too.
    static void Choose(Language language);
    // The language a run starts in: the player's --language when given, else the one saved with
    // the settings, else the system's when the game is played in it, else Japanese.
    static void ChooseAtStart(std::optional<Language> saved, const std::vector<std::string>& systemLanguages);

    // The text to show for a content text: its translation in the language shown, else itself.
    static const std::string& Of(const std::string& japanese);
    // Of(format) with "{0}", "{1}"... replaced by `arguments` in order.
    static std::string Format(const std::string& format, std::initializer_list<std::string> arguments);
    // Shows the text of `japanese` on `label`: its translation, then `shape`d (the line-break marks
    // of a table made line breaks, say), keeping to the room the Japanese would take there.
    static void Show(gh::Text& label, const std::string& japanese,
                     std::string (*shape)(std::string) = nullptr);
    // The same for a format of the string table and its arguments.
    static void ShowFormat(gh::Text& label, const std::string& format,
                           std::initializer_list<std::string> arguments);

    // Whether `text` is a translation that the language shown gives for some text (a label may
    // show it even when it looks Japanese: a language's own name in the language list).
    static bool IsTranslation(const std::string& text);
    // Whether a text shown in the language shown is Japanese left untranslated: one in Japanese
    // script that is no translation (in Chinese, one with kana, or one the string table or
    // another language's files know as a Japanese text). False while Japanese is shown.
    static bool LooksUntranslated(const std::string& text);

    // Whether a text is written in Japanese script (kana, kanji, Japanese punctuation, full-width
    // forms): such a text needs a translation; digits, signs and Latin letters do not.
    static bool HasJapaneseScript(std::string_view text);
    static bool HasKana(std::string_view text);

    // The folder of a language's files in the content: "translations/en".
    static std::string FolderOf(Language language);
    // The content paths of a language's translation files, sorted, at most maxFiles.
    static std::vector<std::string> FilesOf(Language language);
    // The rows of one file's text; a text that is no table of these columns throws a ContentError.
    static std::vector<TranslationRow> ReadRows(std::string_view csv);
    // A file's text for `rows`, header first, each cell quoted where CSV needs it.
    static std::string WriteRows(const std::vector<TranslationRow>& rows);
    // The line of a CSV text at which each record starts (a quoted cell may hold line breaks).
    static std::vector<int> RecordLines(std::string_view csv);

    // The column names of a translation file.
    static constexpr const char* kJapaneseColumn = "japanese";
    static constexpr const char* kTranslationColumn = "translation";
    static constexpr const char* kWhereColumn = "where";
};

}  // namespace Orvo::UISystem
