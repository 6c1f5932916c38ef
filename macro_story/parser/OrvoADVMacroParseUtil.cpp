/*
 * Turns macro text into cuts in three passes: each line is classified and read into a record,
 * records are grouped at empty lines, and each group is applied to a numbered CutVO. Deserialize
 * runs the whole path, and the static steps can also be called one by one. Command lines take a
 * side path, where the line is split into words, the first word is looked up in a table of heads,
 * and the others are tried against an ordered list of rules. CutPlaces walks the same text with
 * the same line test to find where each cut is written, so its grouping has to stay in step with
 * ConvertPreCursprCutSets. The only shared state is a few tables built at first use and not
 * changed afterwards.
 */
#include "macro_story/parser/OrvoADVMacroParseUtil.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/ContentError.h"
#include "engine/object/Docs.h"
#include "macro_story/parser/CommandString.h"
#include "macro_story/parser/MacroParseData.h"
#include "macro_story/parser/ParseCommandList.h"

namespace Orvo::ADVGame::ParseUtil {

namespace {

using VT = CommandValueType;

constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";

bool Contains(std::string_view word, std::string_view part) {
    return word.find(part) != std::string_view::npos;
}

bool IsEntry(const std::vector<std::string>& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// Copies the stretches between occurrences of `what`, so every occurrence goes. `what` must not be
// empty: the search would match at `at` again and again and the loop would not end.
// GetCommandVOFromCommandValueWord checks for an empty `erase` before it calls this.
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
    const size_t first = word.find('=');
    // The message names the word as written in the macro, since `word` may already have lost its
    // quotes.
    if (first == std::string_view::npos)
        throw gh::ContentError(std::string(OrvoADVMacroParseUtil::VALUE_WITHOUT_EQUALS_MESSAGE) +
                               std::string(original));
    // "value=a=b" gives "a", and "value=" gives an empty string, not an error. An empty value
    // fails only later, where a number is read from it with MacroNumber.
    const size_t second = word.find('=', first + 1);
    return std::string(word.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

std::shared_ptr<CommandVO> Value(VT kind, std::string value = {}) {
    return std::make_shared<CommandVO>(kind, std::move(value));
}

// The command words and the character names, each with the head it yields.
const std::unordered_map<std::string_view, CommandHeadVO>& CommandWords() {
    // The keys are views, so the text behind them must live as long as this map. The character
    // names qualify because characterList() hands out a reference to a list that is filled once.
    static const std::unordered_map<std::string_view, CommandHeadVO> words = [] {
        std::unordered_map<std::string_view, CommandHeadVO> out;
        for (auto& [word, type] : OrvoADVMacroParseUtil::CommandWordTable())
            out.emplace(gh::EnumName(word), CommandHeadVO(type, ""));
        // emplace keeps an entry that is already there, so a character named like a command word
        // would still be read as the command. Swapping the two loops would reverse that.
        for (const std::string& name : ParseCommandList::characterList())
            out.emplace(name, CommandHeadVO(CommandType::CARACTER, name));
        return out;
    }();
    return words;
}

// The pieces of a command line without its brackets, split at both kinds of space, empty
// pieces kept.
std::vector<std::string_view> SplitWords(std::string_view line, std::string& buffer) {
    // Brackets are dropped wherever they stand, not just at the ends. The returned pieces are
    // views into `buffer`, so the caller has to keep it alive and unchanged while it uses them.
    buffer.clear();
    for (char c : line)
        if (c != '[' && c != ']') buffer.push_back(c);
    std::vector<std::string_view> pieces;
    std::string_view rest = buffer;
    size_t start = 0;
    // The loop header does not advance `i`; each branch does. Two separators in a row yield an
    // empty piece: "[bg  file=a]" gives "bg", "" and "file=a".
    for (size_t i = 0; i < rest.size();) {
        if (rest[i] == ' ') {
            pieces.push_back(rest.substr(start, i - start));
            start = ++i;
        } else if (rest.compare(i, IDEOGRAPHIC_SPACE.size(), IDEOGRAPHIC_SPACE) == 0) {
            pieces.push_back(rest.substr(start, i - start));
            i += IDEOGRAPHIC_SPACE.size();
            start = i;
        } else {
            // Stepping by single bytes is fine in UTF-8, as neither kind of space can match in the
            // middle of another character.
            ++i;
        }
    }
    // The last piece is added even when it is empty, so the result has at least one element.
    // ConvertCommandVOFromCommandMacroLine relies on this when it calls front().
    pieces.push_back(rest.substr(start));
    return pieces;
}

// Works for strings and for views. Only the first match goes, and later duplicates stay.
template <class Word>
void RemoveFirst(std::vector<Word>& list, std::string_view element) {
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// The lines are views into `macro`, which must outlive them. The text after the last LF is a line
// too: "a\n" gives "a" and "", and an empty text gives one empty line.
std::vector<std::string_view> OrvoADVMacroParseUtil::SplitLines(std::string_view macro) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t lf; (lf = macro.find('\n', start)) != std::string_view::npos; start = lf + 1)
        lines.push_back(macro.substr(start, lf - start));
    lines.push_back(macro.substr(start));
    return lines;
}

// The index in the result is the cut number GetCutVOs assigns, because empty groups get a place
// here as well. Lines after the last empty line get none.
std::vector<OrvoADVMacroParseUtil::CutPlace> OrvoADVMacroParseUtil::CutPlaces(std::string_view macro) {
    std::vector<CutPlace> places;
    CutPlace open;
    int number = 0;
    for (std::string_view line : SplitLines(macro)) {
        ++number;
        const ADVLineType type = JudgeAdvMacroLineAttribute(line);
        if (type == ADVLineType::CUT_SPLIT) {
            places.push_back(std::move(open));
            // A move leaves the plain int `line` as it was, so without this reset the next cut
            // would keep the previous cut's line.
            open = CutPlace{};
            continue;
        }
        // Only the first line that is no comment sets this; 0 means that none has been seen yet,
        // which works because numbering starts at 1.
        if (type != ADVLineType::COMMENT && open.line == 0) open.line = number;
        if (type != ADVLineType::COMMAND) continue;
        try {
            // The whole line is parsed just to learn its head, so a [seladd] with a bad value
            // throws and is missing from choiceLines.
            if (ConvertCommandVOFromCommandMacroLine(line)->CommandHeadVO().CommandType() ==
                CommandType::SELADD)
                open.choiceLines.push_back(number);
        } catch (const gh::ContentError&) {
            // A line that does not parse is reported by Deserialize.
        }
    }
    return places;
}

std::vector<std::shared_ptr<ICutVO>> OrvoADVMacroParseUtil::Deserialize() const {
    std::vector<PreCursorCutVO> records;
    // All lines are read before any grouping. One bad command line therefore stops the whole
    // macro, even if it stands after the last empty line, where it would belong to no cut.
    for (std::string_view line : SplitLines(advMacro)) records.push_back(GetPreCursorCutVO(line));
    return GetCutVOs(ConvertPreCursprCutSets(std::move(records)));
}

// The same reading as in Deserialize, for lines that are already split. Empty strings must be left
// in, since they are what separates the cuts.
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
        // The number is the position among all groups, counted from 0, not the position in the
        // returned list. Three groups with an empty one in the middle give cuts 0 and 2.
        // ADVGameController::Next works out the position of a jump from Number(), so a change in
        // this numbering moves jump targets.
        std::shared_ptr<CutVO> cut = GetCutVO(sets[i], static_cast<int32_t>(i));
        if (!cut->IsEmptyVO()) cuts.push_back(std::move(cut));
    }
    return cuts;
}

// Records are applied in line order, one call per line. How several text or name lines of one cut
// combine is therefore decided by CutVO's setters.
std::shared_ptr<CutVO> OrvoADVMacroParseUtil::GetCutVO(const PreCursorCutSet& set, int32_t number) {
    auto cut = std::make_shared<CutVO>(number);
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
        // Comments carry nothing for the cut, and split records were already used up by the
        // grouping.
        default:
            break;
    }
}

PreCursorCutVO OrvoADVMacroParseUtil::GetPreCursorCutVO(std::string_view line) {
    switch (const ADVLineType type = JudgeAdvMacroLineAttribute(line)) {
        case ADVLineType::COMMAND:
            return {type, "", ConvertCommandVOFromCommandMacroLine(line)};
        case ADVLineType::NAME:
            return {type, GetNameFromNameMacroLine(line), nullptr};
        case ADVLineType::TEXT:
            // The line is copied because the record may outlive the text that the view points
            // into.
            return {type, std::string(line), nullptr};
        // Comments and empty lines keep a record with only its type. The one for an empty line is
        // needed: ConvertPreCursprCutSets closes a group on it.
        default:
            return {type, "", nullptr};
    }
}

// The tests look at the first and last characters without trimming, and their order counts: ";
// [bg]" is a comment. A command with anything after its "]", such as a space, a comment or a CR,
// is plain text. A line holding just a CR is text as well and does not end a cut.
ADVLineType OrvoADVMacroParseUtil::JudgeAdvMacroLineAttribute(std::string_view line) {
    if (line.starts_with(MacroParseData::COMMENT_START_WORD)) return ADVLineType::COMMENT;
    if (line.starts_with(MacroParseData::COMMAND_START_WORD) &&
        line.ends_with(MacroParseData::COMMAND_END_WORD))
        return ADVLineType::COMMAND;
    if (line.starts_with(MacroParseData::CHARACTER_NAME_START_WORD) &&
        line.ends_with(MacroParseData::CHARACTER_NAME_END_WORD))
        return ADVLineType::NAME;
    if (line.empty()) return ADVLineType::CUT_SPLIT;
    return ADVLineType::TEXT;
}

// Removes the markers wherever they occur, not only at the ends: "【A】" gives "A".
std::string OrvoADVMacroParseUtil::GetNameFromNameMacroLine(std::string_view line) {
    return Erased(Erased(line, MacroParseData::CHARACTER_NAME_START_WORD),
                  MacroParseData::CHARACTER_NAME_END_WORD);
}

std::shared_ptr<CommandWrapVO> OrvoADVMacroParseUtil::ConvertCommandVOFromCommandMacroLine(
    std::string_view line) {
    // Holds the text that `words` and `commandWord` point into, so it must stay in scope until the
    // command is built.
    std::string buffer;
    std::vector<std::string_view> words = SplitWords(line, buffer);
    const std::string_view commandWord = words.front();
    RemoveFirst(words, commandWord);
    // Drops one empty piece, so a single doubled or trailing space in the line does no harm.
    RemoveFirst(words, MacroParseData::EMPTY_WORD);
    RemoveFirst(words, IDEOGRAPHIC_SPACE);
    RemoveFirst(words, " ");
    CommandValueList values;
    values.reserve(words.size());
    // Values are read before the head is looked up, so a line with both a bad value and an unknown
    // command reports the value.
    for (std::string_view word : words) values.push_back(GetCommandVOFromCommandValueWord(word));
    return std::make_shared<CommandWrapVO>(GetCommandTypeFromCommandWord(commandWord), std::move(values));
}

// What each command word does, for the reference.
GH_DOCS({"CommandString.messageoff", "Hides the message window."},
        {"CommandString.messageon", "Shows the message window again."},
        {"CommandString.暗転共通", "Fades the screen to black and waits the effect view's blackOutWaitTime."},
        {"CommandString.暗転解除", "Fades the black screen out again and waits as long."},
        {"CommandString.bg",
         "file=NAME: the background picture (backgroundSpriteList of the story picture store)."},
        {"CommandString.bgm", "file=NAME: the music clip of the story sound store, played from this cut."},
        {"CommandString.action",
         "value=TEXT: hands TEXT to the screen that runs the story (the out-game screens act on it)."},
        {"CommandString.wait", "Read and kept with the cut; the runner does not wait on it."},
        {"CommandString.ev", "file=NAME: an event picture, shown as the background."},
        {"CommandString.seladd",
         "text=TITLE target=TAG: one choice of the [select] in the same cut; choosing it jumps to TAG."},
        {"CommandString.itemget", "target=ITEM: the player gets the item (a name of the item catalogue)."},
        {"CommandString.itemlost", "target=ITEM: the player loses the item."},
        {"CommandString.countup", "target=COUNTER value=N: adds N to the room counter."},
        {"CommandString.countdown", "target=COUNTER value=N: takes N from the room counter."},
        {"CommandString.setcount", "target=COUNTER value=N: sets the room counter to N."},
        {"CommandString.term",
         "A condition of the cut: have_item / dont_have_item target=ITEM, or more_than / less_than / equal "
         "target=COUNTER value=N. A cut whose conditions do not all hold is passed over."},
        {"CommandString.select", "value=QUESTION: shows the choice panel with the cut's [seladd] choices."},
        {"CommandString.seltag",
         "target=TAG: marks the cut; jumps and choices to TAG go to the first cut so marked."},
        {"CommandString.jumpto", "target=TAG: after this cut the story goes on at the cut marked TAG."},
        {"CommandString.se", "file=NAME: the sound effect of the story sound store, played with the cut."},
        {"CommandString.showimage", "file=NAME: shows a picture of the story picture store over the scene."},
        {"CommandString.hideimage", "Hides the picture of [showimage]."},
        {"CommandString.showfilter",
         "value=WORD: lays a colour filter (a FilterType word, as SEPIA) over the scene."},
        {"CommandString.hidefilter", "Takes the filter away."});

// CommandWords() builds its lookup from these pairs. A command word without an entry here is
// rejected as unknown, unless it is also a character's name.
const std::vector<std::pair<CommandString, CommandType>>& OrvoADVMacroParseUtil::CommandWordTable() {
    static const std::vector<std::pair<CommandString, CommandType>> table = {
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
    return table;
}

// The order is part of the grammar. A Contains rule searches the whole word, including the text
// after "=", so "text=time" is read as a TIME value because "time" comes before "text". A new
// Contains rule takes words away from the rules below it; Whole rules match only the exact word.
const std::vector<OrvoADVMacroParseUtil::ValueRule>& OrvoADVMacroParseUtil::ValueRules() {
    using M = ValueRule::Match;
    static const std::vector<ValueRule> rules = {
        {M::Whole, "stop", VT::STOP, "", "stop: read and kept with the command; no view acts on it"},
        {M::Contains, "file", VT::FILE, "\"",
         "file=NAME: a picture or a clip, by its file name (folders and extension are ignored)"},
        {M::Contains, "value", VT::VALUE, "\"",
         "value=TEXT: a number, the question of [select], a filter word or an action"},
        {M::Whole, "tb", VT::TB, "", "tb: read and kept with the command; no view acts on it"},
        {M::Contains, "time", VT::TIME, "",
         "time=MS: how long a character takes to come on or leave the stage, in milliseconds"},
        {M::Whole, "up", VT::GO_UP, "", "up: read and kept with the command; no view acts on it"},
        {M::Whole, "出", VT::APPEAR, "", "出: the character comes on stage"},
        {M::Whole, "反転", VT::INVERSION, "", "反転: the character is drawn mirrored"},
        {M::Whole, "消", VT::DISAPPEAR, "", "消: the character leaves the stage"},
        {M::Whole, "have_item", VT::HAVE_ITEM, "", "have_item: [term] holds while the item target= is held"},
        {M::Whole, "dont_have_item", VT::DONT_HAVE_ITEM, "",
         "dont_have_item: [term] holds while the item target= is not held"},
        {M::Whole, "more_than", VT::MORE_THAN, "",
         "more_than: [term] holds while the counter target= is value= or more"},
        {M::Whole, "less_than", VT::LESS_THAN, "",
         "less_than: [term] holds while the counter target= is value= or less"},
        {M::Whole, "equal", VT::EQUAL, "", "equal: [term] holds while the counter target= is exactly value="},
        {M::Whole, "顔", VT::SHOW_WINDOW_FACE_MARK, "",
         "顔: read and kept with the command; no view acts on it"},
        {M::Whole, "keyinput", VT::KEY_INPUT, "",
         "keyinput: read and kept with the command; no view acts on it"},
        {M::Costume, "", VT::SET_COSTUME, "",
         "a costume word (制服(冬服), 通常服, ...): the character wears that body picture"},
        {M::Face, "", VT::SET_FACE, "",
         "a face word (真顔, 笑顔, ...): the character shows that face picture"},
        {M::Contains, "text", VT::TEXT, "\"\"", "text=TEXT: the title of a [seladd] choice"},
        {M::Contains, "target", VT::TARGET, "\"",
         "target=NAME: a tag of [seltag], [jumpto] and [seladd], an item, or a counter"},
    };
    return rules;
}

std::shared_ptr<CommandVO> OrvoADVMacroParseUtil::GetCommandVOFromCommandValueWord(std::string_view word) {
    for (const ValueRule& rule : ValueRules()) {
        switch (rule.match) {
            case ValueRule::Match::Whole:
                // These kinds say everything by being present, so their value stays empty.
                if (word == rule.word) return Value(rule.kind);
                break;
            case ValueRule::Match::Contains:
                // The break leaves the switch, not the loop, so the next rule is tried. Once the
                // word does contain the rule's text, the choice is final: a missing "=" throws and
                // later rules are not tried.
                if (!Contains(word, rule.word)) break;
                if (rule.erase.empty()) return Value(rule.kind, AfterEquals(word, word));
                // Quotes go before the split: file="a.png" becomes file=a.png and yields a.png.
                // For a rule with an empty `erase`, as for "time", quotes stay in the value, and
                // MacroNumber would refuse them.
                return Value(rule.kind, AfterEquals(Erased(word, rule.erase), word));
            case ValueRule::Match::Costume:
                // The word itself is kept as the value, since one kind stands for every costume;
                // faces work the same way.
                if (IsEntry(ParseCommandList::costumeList(), word))
                    return Value(rule.kind, std::string(word));
                break;
            case ValueRule::Match::Face:
                if (IsEntry(ParseCommandList::faceList(), word)) return Value(rule.kind, std::string(word));
                break;
        }
    }
    throw gh::ContentError(std::string(UNKNOWN_VALUE_MESSAGE) + std::string(word));
}

// The word must match exactly, including case. The head is returned as a copy, so callers cannot
// change the shared table.
CommandHeadVO OrvoADVMacroParseUtil::GetCommandTypeFromCommandWord(std::string_view word) {
    const auto& words = CommandWords();
    if (auto it = words.find(word); it != words.end()) return it->second;
    throw gh::ContentError(std::string(UNKNOWN_COMMAND_MESSAGE) + std::string(word));
}

// Works on its own copy, so the caller's list stays as it was: {a, b, a} without "a" gives {b, a}.
std::vector<std::string> OrvoADVMacroParseUtil::RemoveArryElement(std::vector<std::string> originaryArry,
                                                                  std::string_view removeElement) {
    RemoveFirst(originaryArry, removeElement);
    return originaryArry;
}

}  // namespace Orvo::ADVGame::ParseUtil
