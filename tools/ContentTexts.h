#pragma once
// The texts of the content that a player reads, found where they are written, for the checks of
// the translations (lint) and the rows a translator fills (translations).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/strings/ContentTranslations.h"
#include "tools/Lint.h"

namespace tool {

struct ContentText {
    std::string text;
    std::string file;  // content path
    int line = 1;
};

inline bool HasJapaneseScript(std::string_view text) {
    return Orvo::UISystem::ContentTranslations::HasJapaneseScript(text);
}

// Every place of the content that shows a player a text needing a translation, in file order:
// labels of the scenes, templates and resources (a component's "text", a room event's "texts"),
// the tables of the sheets (or of their assets when they have none) and of the settings (items,
// quests, exchange rows, home comments, stage titles, store products, a scenario's lines,
// speakers, choices and their titles, a hint's page address), and the macros' lines, speakers,
// choices and choice titles.
std::vector<ContentText> ContentTexts(Lint& lint);

// The string table's rows (the labels' texts): each key with its line and its text in `language`
// ("" when the cell is empty or the table has no column for it).
struct StringTableRow {
    std::string japanese;
    std::string translation;
    int line = 1;
};
struct StringTable {
    std::string file;  // content path; empty when the content has none
    std::vector<StringTableRow> rows;
};
StringTable ReadStringTable(Lint& lint, Orvo::UISystem::Language language);

// A language's translation files as read: every row with its file, and the files that do not read.
struct TranslationFile {
    std::string file;
    std::vector<Orvo::UISystem::TranslationRow> rows;
    std::string failure;  // why the file does not read; rows are then empty
    int failureLine = 1;
};
std::vector<TranslationFile> ReadTranslationFiles(Orvo::UISystem::Language language);

// The translation file that a text found in `sourceFile` gets its row in:
// translations/en/scenes/1_1_Quest.csv for scenes/1_1_Quest.json.
std::string TranslationFileFor(Orvo::UISystem::Language language, const std::string& sourceFile);

}  // namespace tool
