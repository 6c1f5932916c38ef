/*
 * Parses macro text in stages: lines, one record per line, records grouped into sets at empty
 * lines, one cut per set, empty cuts dropped. The type of a line decides what its record holds and
 * which part of the cut it fills. A command line is split into words; the first is looked up among
 * command words and character names, the rest become typed values. CutPlaces walks the same lines
 * under the same splitting rule, so its indexes agree with the cut numbers. Deserialize lets parse
 * errors through, so one bad command line means no cuts are returned.
 */
#include "macro_story/parser/OrvoADVMacroParseUtil.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/ContentError.h"
#include "macro_story/parser/CommandString.h"
#include "macro_story/parser/MacroParseData.h"
#include "macro_story/parser/ParseCommandList.h"

namespace Orvo::ADVGame::ParseUtil {

namespace {

using VT = CommandValueType;

// Takes several bytes in UTF-8, so SplitWords must match it as a sequence and step over its full
// size.
constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";

bool Contains(std::string_view word, std::string_view part) {
    return word.find(part) != std::string_view::npos;
}

bool IsEntry(const std::vector<std::string>& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// Removes each occurrence in one pass from left to right, without rescanning text joined by a
// removal. The part to remove must not be empty, or the loop would never advance.
std::string Erased(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t next = text.find(what, at);
        out.append(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return out;
        at = next + what.size();
    }
}

// The text between the first and the second "=".
std::string AfterEquals(std::string_view word, std::string_view original) {
    // The second parameter serves only the error message, which shows the word as written, before
    // its quotes were removed.
    const size_t first = word.find('=');
    if (first == std::string_view::npos)
        throw gh::ContentError(std::string(OrvoADVMacroParseUtil::VALUE_WITHOUT_EQUALS_MESSAGE) +
                               std::string(original));
    // A second equals sign ends the value: "file=a=b" yields "a", and "file=" yields an empty
    // string.
    const size_t second = word.find('=', first + 1);
    return std::string(word.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

std::shared_ptr<CommandVO> Value(VT kind, std::string value = {}) {
    return std::make_shared<CommandVO>(kind, std::move(value));
}

// The command words and the character names, each with the head it yields.
const std::unordered_map<std::string_view, CommandHeadVO>& CommandWords() {
    // Built once, on the first call. The keys are views, so the names behind them must outlive the
    // map; characterList() returns a static list for that reason.
    static const std::unordered_map<std::string_view, CommandHeadVO> words = [] {
        static const std::pair<CommandString, CommandType> table[] = {
            {CommandString::messageoff, CommandType::MESSAGEOFF},
            {CommandString::messageon, CommandType::MESSAGEON},
            {CommandString::暗転共通, CommandType::BLAKOUT},
            {CommandString::暗転解除, CommandType::BLAK_CANCEL},
            {CommandString::bg, CommandType::BG},
            {CommandString::bgm, CommandType::BGM},
            {CommandString::action, CommandType::ACTION},
            {CommandString::wait, CommandType::WAIT},
            {CommandString::ev, CommandType::EV},
            {CommandString::seladd, CommandType::SELADD},
            {CommandString::itemget, CommandType::ITEMGET},
            {CommandString::itemlost, CommandType::ITEMLOST},
            {CommandString::countup, CommandType::COUNTUP},
            {CommandString::countdown, CommandType::COUNTDOWN},
            {CommandString::setcount, CommandType::SETCOUNT},
            {CommandString::term, CommandType::TERM},
            {CommandString::select, CommandType::SELECT},
            {CommandString::seltag, CommandType::SELTAG},
            {CommandString::jumpto, CommandType::JUMPTO},
            {CommandString::se, CommandType::SE},
            {CommandString::showimage, CommandType::SHOW_IMAGE},
            {CommandString::hideimage, CommandType::HIDE_IMAGE},
            {CommandString::showfilter, CommandType::SHOW_FILTER},
            {CommandString::hidefilter, CommandType::HIDE_FILTER},
        };
        std::unordered_map<std::string_view, CommandHeadVO> out;
        // Command words go in first and emplace does not overwrite, so a character named like a
        // command word would still yield the command.
        for (auto& [word, type] : table) out.emplace(gh::EnumName(word), CommandHeadVO(type, ""));
        for (const std::string& name : ParseCommandList::characterList())
            out.emplace(name, CommandHeadVO(CommandType::CARACTER, name));
        return out;
    }();
    return words;
}

// The pieces of a command line without its brackets, split at both kinds of space, empty
// pieces kept.
std::vector<std::string_view> SplitWords(std::string_view line, std::string& buffer) {
    // The pieces are views into this buffer, so the caller must keep it alive and unchanged while
    // using them.
    buffer.clear();
    // Brackets are dropped wherever they stand, not just at the ends. No byte of a multi-byte
    // UTF-8 character equals either of them, so this cannot cut a character in two.
    for (char c : line)
        if (c != '[' && c != ']') buffer.push_back(c);
    std::vector<std::string_view> pieces;
    std::string_view rest = buffer;
    size_t start = 0;
    for (size_t i = 0; i < rest.size();) {
        if (rest[i] == ' ') {
            // Adjacent spaces give an empty piece: "[bg  stop]" becomes "bg", "" and "stop".
            pieces.push_back(rest.substr(start, i - start));
            start = ++i;
        } else if (rest.compare(i, IDEOGRAPHIC_SPACE.size(), IDEOGRAPHIC_SPACE) == 0) {
            pieces.push_back(rest.substr(start, i - start));
            i += IDEOGRAPHIC_SPACE.size();
            start = i;
        } else {
            ++i;
        }
    }
    // Pushed even when empty, so the result has at least one piece and the caller may take
    // front(), as for "[]".
    pieces.push_back(rest.substr(start));
    return pieces;
}

// Removes at most one element, and nothing when none matches.
template <class Word>
void RemoveFirst(std::vector<Word>& list, std::string_view element) {
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// The lines are views into the macro, which must outlive them. "a\n" gives "a" and "", and that
// last empty line is what closes the final cut.
std::vector<std::string_view> OrvoADVMacroParseUtil::SplitLines(std::string_view macro) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t lf; (lf = macro.find('\n', start)) != std::string_view::npos; start = lf + 1)
        lines.push_back(macro.substr(start, lf - start));
    lines.push_back(macro.substr(start));
    return lines;
}

// Adds a place for each empty line, also for cuts that GetCutVOs later drops, so a cut's Number()
// is its index here. Lines after the last empty line get no place, just as they get no cut.
std::vector<OrvoADVMacroParseUtil::CutPlace> OrvoADVMacroParseUtil::CutPlaces(std::string_view macro) {
    std::vector<CutPlace> places;
    CutPlace open;
    int number = 0;
    for (std::string_view line : SplitLines(macro)) {
        ++number;
        const ADVLineType type = JudgeAdvMacroLineAttribute(line);
        if (type == ADVLineType::CUT_SPLIT) {
            places.push_back(std::move(open));
            open = CutPlace{};
            continue;
        }
        // Zero means not found yet, since numbers start at 1; only the first line that is no
        // comment sets it.
        if (type != ADVLineType::COMMENT && open.line == 0) open.line = number;
        if (type != ADVLineType::COMMAND) continue;
        try {
            // The whole line is parsed, values included, so a [seladd] with a malformed value is
            // not recorded.
            if (ConvertCommandVOFromCommandMacroLine(line)->CommandHeadVO().CommandType() ==
                CommandType::SELADD)
                open.choiceLines.push_back(number);
        } catch (const gh::ContentError&) {
            // A line that does not parse is reported by Deserialize.
        }
    }
    return places;
}

// Every line is converted before any grouping, so a bad command throws even when it stands after
// the last empty line. The records own their strings and do not depend on the views.
std::vector<std::shared_ptr<ICutVO>> OrvoADVMacroParseUtil::Deserialize() const {
    std::vector<PreCursorCutVO> records;
    for (std::string_view line : SplitLines(advMacro)) records.push_back(GetPreCursorCutVO(line));
    return GetCutVOs(ConvertPreCursprCutSets(std::move(records)));
}

// The record step of Deserialize for lines already split: one record per line in order, with
// comments and empty lines included, since the grouping step needs the latter.
std::vector<PreCursorCutVO> OrvoADVMacroParseUtil::GetPreCursorCuts(
    const std::vector<std::string>& macroLines) {
    std::vector<PreCursorCutVO> records;
    records.reserve(macroLines.size());
    for (const std::string& line : macroLines) records.push_back(GetPreCursorCutVO(line));
    return records;
}

// An empty line closes the open group, even an empty one; lines after the last empty line
// belong to no cut.
std::vector<PreCursorCutSet> OrvoADVMacroParseUtil::ConvertPreCursprCutSets(
    std::vector<PreCursorCutVO> records) {
    std::vector<PreCursorCutSet> sets;
    PreCursorCutSet open;
    for (PreCursorCutVO& record : records) {
        if (record.Type == ADVLineType::CUT_SPLIT) {
            sets.push_back(std::move(open));
            // A moved-from set has no guaranteed content, so the next group starts from a fresh
            // one.
            open = PreCursorCutSet{};
        } else {
            open.PreCursorCuts.push_back(std::move(record));
        }
    }
    return sets;
}

std::vector<std::shared_ptr<ICutVO>> OrvoADVMacroParseUtil::GetCutVOs(
    const std::vector<PreCursorCutSet>& sets) {
    std::vector<std::shared_ptr<ICutVO>> cuts;
    for (size_t i = 0; i < sets.size(); ++i) {
        // The number is the index of the set, not of the kept cut: if the second of three sets is
        // empty, the result holds cuts 0 and 2.
        std::shared_ptr<CutVO> cut = GetCutVO(sets[i], static_cast<int32_t>(i));
        if (!cut->IsEmptyVO()) cuts.push_back(std::move(cut));
    }
    return cuts;
}

std::shared_ptr<CutVO> OrvoADVMacroParseUtil::GetCutVO(const PreCursorCutSet& set, int32_t number) {
    auto cut = std::make_shared<CutVO>(number);
    // Records are applied in the order of their lines, so the cut receives its commands in macro
    // order.
    for (const PreCursorCutVO& record : set.PreCursorCuts) SetCutVO(*cut, record);
    return cut;
}

void OrvoADVMacroParseUtil::SetCutVO(CutVO& cut, const PreCursorCutVO& record) {
    switch (record.Type) {
        case ADVLineType::COMMAND:
            cut.AddCommand(record.Command);
            break;
        case ADVLineType::NAME:
            cut.SetWindowCharacterName(record.StringValue);
            break;
        case ADVLineType::TEXT:
            cut.SetWindowText(record.StringValue);
            break;
        // Comments end here and leave no trace in the cut; empty lines were already used up by the
        // grouping.
        default:
            break;
    }
}

// Only a COMMAND record has a Command; in the others it is null, so check Type before using it.
// Only command lines can throw a parse error here.
PreCursorCutVO OrvoADVMacroParseUtil::GetPreCursorCutVO(std::string_view line) {
    switch (const ADVLineType type = JudgeAdvMacroLineAttribute(line)) {
        case ADVLineType::COMMAND:
            return {type, "", ConvertCommandVOFromCommandMacroLine(line)};
        case ADVLineType::NAME:
            return {type, GetNameFromNameMacroLine(line), nullptr};
        case ADVLineType::TEXT:
            return {type, std::string(line), nullptr};
        default:
            return {type, "", nullptr};
    }
}

// Tests the first and last characters exactly, without trimming: "[bg" with no closing bracket, or
// a command with a space before it, counts as text.
ADVLineType OrvoADVMacroParseUtil::JudgeAdvMacroLineAttribute(std::string_view line) {
    if (line.starts_with(MacroParseData::COMMENT_START_WORD)) return ADVLineType::COMMENT;
    if (line.starts_with(MacroParseData::COMMAND_START_WORD) &&
        line.ends_with(MacroParseData::COMMAND_END_WORD))
        return ADVLineType::COMMAND;
    if (line.starts_with(MacroParseData::CHARACTER_NAME_START_WORD) &&
        line.ends_with(MacroParseData::CHARACTER_NAME_END_WORD))
        return ADVLineType::NAME;
    // Only a line of no bytes at all splits cuts; one that holds a space or a CR is text.
    if (line.empty()) return ADVLineType::CUT_SPLIT;
    return ADVLineType::TEXT;
}

std::string OrvoADVMacroParseUtil::GetNameFromNameMacroLine(std::string_view line) {
    // Removes every name bracket, inner ones too: "【A【B】】" yields "AB".
    return Erased(Erased(line, MacroParseData::CHARACTER_NAME_START_WORD),
                  MacroParseData::CHARACTER_NAME_END_WORD);
}

std::shared_ptr<CommandWrapVO> OrvoADVMacroParseUtil::ConvertCommandVOFromCommandMacroLine(
    std::string_view line) {
    // Declared before the words because they point into it; both live until the values have been
    // made.
    std::string buffer;
    std::vector<std::string_view> words = SplitWords(line, buffer);
    // The first piece is the command word, so a space right after the opening bracket makes it
    // empty and the lookup fails.
    const std::string_view commandWord = words.front();
    RemoveFirst(words, commandWord);
    // Drops one empty piece, such as a doubled space or a space before the closing bracket leaves
    // behind.
    RemoveFirst(words, MacroParseData::EMPTY_WORD);
    RemoveFirst(words, IDEOGRAPHIC_SPACE);
    RemoveFirst(words, " ");
    CommandValueList values;
    values.reserve(words.size());
    for (std::string_view word : words) values.push_back(GetCommandVOFromCommandValueWord(word));
    // The values are already converted here, so a line with both a bad value and an unknown
    // command reports the value.
    return std::make_shared<CommandWrapVO>(GetCommandTypeFromCommandWord(commandWord), std::move(values));
}

// The order matters: containment is tested before whole words, so "target=profile" is a file.
std::shared_ptr<CommandVO> OrvoADVMacroParseUtil::GetCommandVOFromCommandValueWord(std::string_view word) {
    if (word == "stop") return Value(VT::STOP);
    // Quotes go before the split, so file="a" yields a.
    if (Contains(word, "file")) return Value(VT::FILE, AfterEquals(Erased(word, "\""), word));
    if (Contains(word, "value")) return Value(VT::VALUE, AfterEquals(Erased(word, "\""), word));
    if (word == "tb") return Value(VT::TB);
    // Quotes are kept here, so time="500" yields the digits with their quotes, which
    // MacroNumber::Parse rejects.
    if (Contains(word, "time")) return Value(VT::TIME, AfterEquals(word, word));
    if (word == "up") return Value(VT::GO_UP);
    if (word == "出") return Value(VT::APPEAR);
    if (word == "反転") return Value(VT::INVERSION);
    if (word == "消") return Value(VT::DISAPPEAR);
    // Compared as a whole word, because containment would also match "dont_have_item".
    if (word == "have_item") return Value(VT::HAVE_ITEM);
    if (word == "dont_have_item") return Value(VT::DONT_HAVE_ITEM);
    if (word == "more_than") return Value(VT::MORE_THAN);
    if (word == "less_than") return Value(VT::LESS_THAN);
    if (word == "equal") return Value(VT::EQUAL);
    if (word == "顔") return Value(VT::SHOW_WINDOW_FACE_MARK);
    if (word == "keyinput") return Value(VT::KEY_INPUT);
    // Costume and face words have no equals sign, so the word itself is the value. Both lists come
    // before the containment tests for "text" and "target".
    if (IsEntry(ParseCommandList::costumeList(), word)) return Value(VT::SET_COSTUME, std::string(word));
    if (IsEntry(ParseCommandList::faceList(), word)) return Value(VT::SET_FACE, std::string(word));
    // What is erased here is a doubled quote: text=""a"" yields a, while single quotes stay in the
    // value.
    if (Contains(word, "text")) return Value(VT::TEXT, AfterEquals(Erased(word, "\"\""), word));
    if (Contains(word, "target")) return Value(VT::TARGET, AfterEquals(Erased(word, "\""), word));
    throw gh::ContentError(std::string(UNKNOWN_VALUE_MESSAGE) + std::string(word));
}

// The match is exact and case-sensitive. For a character the head also carries the name: 【】 lines
// never come here, only bracketed commands such as "[ナレーション]".
CommandHeadVO OrvoADVMacroParseUtil::GetCommandTypeFromCommandWord(std::string_view word) {
    const auto& words = CommandWords();
    if (auto it = words.find(word); it != words.end()) return it->second;
    throw gh::ContentError(std::string(UNKNOWN_COMMAND_MESSAGE) + std::string(word));
}

std::vector<std::string> OrvoADVMacroParseUtil::RemoveArryElement(std::vector<std::string> originaryArry,
                                                                  std::string_view removeElement) {
    // Works on the by-value copy, so the caller's array keeps the element.
    RemoveFirst(originaryArry, removeElement);
    return originaryArry;
}

}  // namespace Orvo::ADVGame::ParseUtil
