#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "macro_story/cuts/CutVO.h"
#include "macro_story/parser/ADVLineType.h"
#include "macro_story/parser/CommandString.h"
#include "macro_story/parser/PreCursorCutSet.h"
#include "macro_story/parser/PreCursorCutVO.h"
#include "story/cuts/CommandWrapVO.h"

namespace Orvo::ADVGame::ParseUtil {

// Turns a macro text into its cuts. A pure function of the text: no files, no scene, no state
// besides the text. Unknown words and malformed values throw gh::ContentError with the word.
class OrvoADVMacroParseUtil {
  public:
    static constexpr const char* UNKNOWN_COMMAND_MESSAGE = "想定されないコマンドです:";
    static constexpr const char* UNKNOWN_VALUE_MESSAGE = "想定されていない形式です:";
    // A value word of a kind that carries a value ("file", "time", ...) written without "=".
    static constexpr const char* VALUE_WITHOUT_EQUALS_MESSAGE = "値に「=」がありません:";

    explicit OrvoADVMacroParseUtil(std::string advMacro) : advMacro(std::move(advMacro)) {}

    // The kept cuts in order; empty cuts are left out but use up their numbers.
    std::vector<std::shared_ptr<ICutVO>> Deserialize() const;

    static std::vector<PreCursorCutVO> GetPreCursorCuts(const std::vector<std::string>& macroLines);
    static std::vector<PreCursorCutSet> ConvertPreCursprCutSets(std::vector<PreCursorCutVO> preCursorCutVOs);
    static std::vector<std::shared_ptr<ICutVO>> GetCutVOs(
        const std::vector<PreCursorCutSet>& preCursorCutSets);
    static std::shared_ptr<CutVO> GetCutVO(const PreCursorCutSet& preCursorCutSet, int32_t number);
    static void SetCutVO(CutVO& cutVO, const PreCursorCutVO& preCursorCut);
    static PreCursorCutVO GetPreCursorCutVO(std::string_view macroLine);
    static ADVLineType JudgeAdvMacroLineAttribute(std::string_view advMacroLine);
    static std::string GetNameFromNameMacroLine(std::string_view nameMacroLine);
    static std::shared_ptr<CommandWrapVO> ConvertCommandVOFromCommandMacroLine(
        std::string_view commandMacroLine);
    static std::shared_ptr<CommandVO> GetCommandVOFromCommandValueWord(std::string_view commandValueWord);
    static CommandHeadVO GetCommandTypeFromCommandWord(std::string_view commandWord);

    // How a value word of a command line is read. The parser tries the rules in order and takes
    // the first that matches, so "target=profile" is a file value.
    struct ValueRule {
        enum class Match {
            Whole,     // the word is `word`
            Contains,  // the word holds `word`: the value is the text after "=", `erase` removed first
            Costume,   // the word is a costume of the character list
            Face,      // the word is a face of the character list
        };
        Match match;
        std::string_view word;
        CommandValueType kind;
        std::string_view erase;  // Contains: what is taken out of the word before the value is read
        const char* does;        // for the reference
    };
    static const std::vector<ValueRule>& ValueRules();
    // The command words and what each is read as; a character's name is a CARACTER line too.
    static const std::vector<std::pair<CommandString, CommandType>>& CommandWordTable();
    // The array without its first element equal to `removeElement` (unchanged when none is).
    static std::vector<std::string> RemoveArryElement(std::vector<std::string> originaryArry,
                                                      std::string_view removeElement);

    // Splits at every LF, keeping empty lines and every CR.
    static std::vector<std::string_view> SplitLines(std::string_view macro);

    // Where each cut is written, by cut number: the line (from 1) of its first line that is no
    // comment (0 for a cut of comments only), and the lines of its [seladd] commands in order.
    struct CutPlace {
        int line = 0;
        std::vector<int> choiceLines;
    };
    static std::vector<CutPlace> CutPlaces(std::string_view macro);

  private:
    std::string advMacro;
};

}  // namespace Orvo::ADVGame::ParseUtil
