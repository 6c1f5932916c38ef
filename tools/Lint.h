#pragma once
// What the checks of `lint` share: the problems found, the texts of the files read, the line of
// every JSON value, and the content loaded once for all checks.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {
class DataAsset;
}
namespace Orvo::ADVGame {
class ICutVO;
enum class CommandType : int32_t;
}  // namespace Orvo::ADVGame

namespace tool {

struct Problem {
    std::string file;  // relative to the content folder
    int line = 1;
    bool error = true;
    std::string message;
};

// The line of every value of a JSON text (comments allowed) by its JSON pointer
// ("/objects/0/name"); a member's line is its key's. Reading stops at the first fault, keeping
// what it has found.
class JsonLines {
  public:
    explicit JsonLines(const std::string& text);
    // The line of the value at `pointer`, else of the nearest enclosing value found, else 1.
    int Line(const std::string& pointer) const;

  private:
    std::unordered_map<std::string, int> lines_;
};

// A JSON pointer one step further in: into member `key` or element `index`.
std::string Ptr(const std::string& pointer, const std::string& key);
std::string Ptr(const std::string& pointer, size_t index);

class Lint {
  public:
    explicit Lint(std::filesystem::path root) : root_(std::move(root)) {}

    void Error(const std::string& file, int line, const std::string& message) {
        problems_.push_back({file, line, true, message});
    }
    void Warning(const std::string& file, int line, const std::string& message) {
        problems_.push_back({file, line, false, message});
    }
    void Report(bool error, const std::string& file, int line, const std::string& message) {
        problems_.push_back({file, line, error, message});
    }

    // The text of a content file ("" when it cannot be read), read once.
    const std::string& Text(const std::string& file);
    static int LineAt(const std::string& text, size_t pos);
    // The line of the first `"needle"` (a JSON key or text) in a file, or 1.
    int LineOf(const std::string& file, const std::string& quotedText);
    // The line of the value at a JSON pointer of a content JSON file.
    int Line(const std::string& file, const std::string& pointer);

    // A load failure as the engine words it ("FILE: OBJECT/PATH: Component.field: reason"), at the
    // line of the object and field it names, as far as they are found in the file.
    void ContentFailure(const std::string& fallbackFile, const std::string& message);

    // The rows of an asset's list that a sheet imports, by the sheet's line of each row: a problem
    // within such a row names the sheet's line too ("sheets/ItemDataStore.csv:12: ...").
    void NoteSheetRows(const std::string& assetFile, const std::string& list, const std::string& sheet,
                       std::vector<int> rowLines);

    // Prints the problems sorted by file and line, then the count; the exit code.
    int Print();

    const std::filesystem::path& root() const { return root_; }

  private:
    void ContentFailureAt(const std::string& file, const std::string& rest, const std::string& message);
    // "SHEET:LINE: " for a problem within a sheet's row, else "".
    std::string SheetPlace(const Problem& problem);

    struct SheetRows {
        std::string list, sheet;
        std::vector<int> lines;                  // of the sheet, by row
        std::vector<std::pair<int, int>> spans;  // of the asset file, by row: first and last line
    };

    std::filesystem::path root_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::unique_ptr<JsonLines>> lines_;
    std::vector<Problem> problems_;
    std::map<std::string, std::vector<SheetRows>> sheetRows_;  // by asset file
};

// The content paths of the files in a folder of the content, with the extension, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& root, const std::string& folder,
                                 const std::string& extension);

// Every text under one of `keys`, anywhere in a JSON tree, with its pointer.
void ValuesOf(const gh::Json& j, const std::set<std::string>& keys, const std::string& pointer,
              std::vector<std::pair<std::string, std::string>>& out);

// The line of the first command of a macro written as [WORD ...] holding `written`
// ("target=ask"), or 1.
int MacroLine(Lint& lint, const std::string& file, const std::string& word, const std::string& written);
// How a macro writes a command word: "itemget" for ITEMGET.
std::string MacroWord(Orvo::ADVGame::CommandType type);

// What the checks read once: the build list, the data assets that loaded, and the JSON of the
// object files (scenes, templates, resources) that parse.
struct LintContent {
    std::vector<std::string> build;
    std::vector<std::pair<std::string, std::shared_ptr<gh::DataAsset>>> assets;  // by file
    std::vector<std::pair<std::string, gh::Json>> objectFiles;                   // by file
    // The cuts of each macro that parses, by file.
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<Orvo::ADVGame::ICutVO>>>> macros;

    bool InBuild(const std::string& scene) const;
    // The loaded assets of one type, with their files.
    template <class T>
    std::vector<std::pair<std::string, T*>> AssetsOf() const {
        std::vector<std::pair<std::string, T*>> out;
        for (const auto& [file, asset] : assets)
            if (auto* typed = dynamic_cast<T*>(asset.get())) out.emplace_back(file, typed);
        return out;
    }
};

// One component written in an object file: in an object's "components", or the fields an
// instance of a template sets through "overrides" (then `fields` are those fields alone).
struct ComponentAt {
    const std::string& file;
    std::string pointer;  // of the component's object, or of the override's "fields"
    std::string type;
    const gh::Json& fields;
    bool isOverride = false;
    std::string templatePath;  // of the instance, for an override
    std::string subPath;       // the override's object path inside the template
};

void ForEachComponent(const LintContent& content, const std::function<void(const ComponentAt&)>& visit);

// The checks beyond loading, each in the file of its kind.
void CheckReferencedScenes(Lint& lint, const LintContent& content);
void CheckFonts(Lint& lint, const LintContent& content);
void CheckStoreProducts(Lint& lint, const LintContent& content);
void CheckFlagsAndCounters(Lint& lint, const LintContent& content);
void CheckUniqueIds(Lint& lint, const LintContent& content);
void CheckStringKeys(Lint& lint, const LintContent& content);
void CheckHintsAndHomeComments(Lint& lint, const LintContent& content);
void CheckScenarioStage(Lint& lint, const LintContent& content);
void CheckMacroMedia(Lint& lint, const LintContent& content);
void CheckJapaneseMarks(Lint& lint, const LintContent& content);
void CheckItemPictures(Lint& lint, const LintContent& content);
void CheckQuestCompanions(Lint& lint, const LintContent& content);
void CheckMacroCharacters(Lint& lint, const LintContent& content);
// Reads the content's files itself: the translations command shares its findings.
void CheckTranslations(Lint& lint);

}  // namespace tool
