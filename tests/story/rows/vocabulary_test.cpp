/*
 * Pins down how the text of a sheet cell turns into a typed value. Each test writes raw text into
 * a row's public field and reads it back through the row's accessors, mostly from tables of cases
 * with one test per entry. Commands, characters, expressions and filters share one rule: a cell is
 * an exact name or a number, and other text falls back to NONE instead of raising an error. Timing
 * cells and speaker names have rules of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/scenario/Character.h"
#include "story/scenario/NewCommand.h"
#include "story/scenario/NewCutVO.h"
#include "story/scenario/VocabularyParser.h"
#include "story/stage/Expression.h"
#include "story/views/FilterType.h"

using namespace Orvo::ADVGame;

namespace {

// The name becomes part of the test's name, where the framework allows only letters, digits and
// underscores, so it is kept apart from the cell text.
struct CommandCase {
    const char* name;
    const char* cell;
    NewCommand expected;
};
// The test framework finds this by argument type and uses it to describe a case; without it, a
// failure would show the struct's raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << "cell \"" << c.cell << '"'; }

class CommandCell : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandCell, ReadsAsTheVocabularySays) {
    NewCutVO row;
    row.コマンド = GetParam().cell;
    EXPECT_EQ(row.Command(), GetParam().expected) << "cell \"" << GetParam().cell << "\"";
}

// Blanks are trimmed at both ends, including tabs, line ends and the ideographic space, but not
// inside: "TEXT BGM" is no command. Names are case-sensitive and must match in full. A number must
// be the whole cell and in range: " 23 " gives COUNTDOWN, the last command, while "24", "-1",
// "1.0" and "1x" give NONE.
INSTANTIATE_TEST_SUITE_P(Cells, CommandCell,
                         ::testing::Values(CommandCase{"Name", "TEXT", NewCommand::TEXT},
                                           CommandCase{"LowerCase", "text", NewCommand::NONE},
                                           CommandCase{"Prefix", "TEX", NewCommand::NONE},
                                           CommandCase{"TrailingSpace", "TEXT ", NewCommand::TEXT},
                                           CommandCase{"TabAndLineEnd", "\tJUMP\r\n", NewCommand::JUMP},
                                           CommandCase{"IdeographicSpaces", "\xE3\x80\x80WAIT\xE3\x80\x80",
                                                       NewCommand::WAIT},
                                           CommandCase{"Number", "1", NewCommand::TEXT},
                                           CommandCase{"SpacedNumber", " 23 ", NewCommand::COUNTDOWN},
                                           CommandCase{"NumberPastTheLast", "24", NewCommand::NONE},
                                           CommandCase{"Negative", "-1", NewCommand::NONE},
                                           CommandCase{"DoubleMinus", "--13", NewCommand::NONE},
                                           CommandCase{"Decimal", "1.0", NewCommand::NONE},
                                           CommandCase{"NumberThenLetter", "1x", NewCommand::NONE},
                                           CommandCase{"Empty", "", NewCommand::NONE},
                                           CommandCase{"TwoWords", "TEXT BGM", NewCommand::NONE},
                                           CommandCase{"NoneWord", "NONE", NewCommand::NONE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VocabularyCells, CharacterExpressionAndFilterFollowTheSameRule) {
    NewCutVO row;
    row.キャラクター = " アカリ ";
    row.表情 = "22";
    EXPECT_EQ(row.Character(), Character::アカリ);
    EXPECT_EQ(row.FaceExpression(), Expression::泣き);
    // The hiragana spelling is not the enumerator's katakana name, and two expressions in one cell
    // match neither of them.
    row.キャラクター = "あかり";
    row.表情 = "笑顔 照れ";
    EXPECT_EQ(row.Character(), Character::NONE);
    EXPECT_EQ(row.FaceExpression(), Expression::NONE);
    EXPECT_EQ(VocabularyParser::Parse<FilterType>("SEPIA"), FilterType::SEPIA);
    EXPECT_EQ(VocabularyParser::Parse<FilterType>("sepia"), FilterType::NONE);
}

struct TimingCase {
    const char* name;
    const char* value2;
    const char* one;
    const char* two;
};
void PrintTo(const TimingCase& c, std::ostream* out) { *out << "値2 \"" << c.value2 << '"'; }

class HeldBackChoiceCell : public ::testing::TestWithParam<TimingCase> {};

TEST_P(HeldBackChoiceCell, SplitsOnlyTimedValues) {
    NewCutVO row;
    row.値2 = GetParam().value2;
    EXPECT_EQ(row.ETCValueOne(), GetParam().one) << "値2 \"" << GetParam().value2 << "\"";
    EXPECT_EQ(row.ETCValueTwo(), GetParam().two) << "値2 \"" << GetParam().value2 << "\"";
    // The raw value stays readable whether or not it was split, so callers can still use a cell
    // that is not a timing.
    EXPECT_EQ(row.SecondaryValue(), GetParam().value2);
}

// A value is split only if it has both "sec" and a dash, so "1-3" and "3sec" give two empty parts.
// "2-3sec" gives 2 and 3. Parts after the second are dropped, a repeated "sec" is removed
// entirely, and "3-sec" keeps its first number and leaves the second empty. The parts remain text,
// so a caller that needs numbers must handle the empty ones.
INSTANTIATE_TEST_SUITE_P(
    Cells, HeldBackChoiceCell,
    ::testing::Values(TimingCase{"Timed", "2-3sec", "2", "3"}, TimingCase{"TwoDigits", "5-10sec", "5", "10"},
                      TimingCase{"ThreeParts", "1-2-3sec", "1", "2"}, TimingCase{"NoSec", "1-3", "", ""},
                      TimingCase{"Empty", "", "", ""}, TimingCase{"SecTwice", "3-5secsec", "3", "5"},
                      TimingCase{"OneNumber", "3sec", "", ""},
                      TimingCase{"SecondNumberMissing", "3-sec", "3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the expected name may be empty or Japanese, so the test's own name needs a separate field.
struct SpeakerCase {
    const char* caseName;
    const char* cell;
    const char* name;
};
void PrintTo(const SpeakerCase& c, std::ostream* out) {
    *out << "cell \"" << c.cell << "\" -> \"" << c.name << '"';
}

class SpeakerName : public ::testing::TestWithParam<SpeakerCase> {};

// The window takes its name from the parsed character and not from the cell, so "3" shows as トウマ,
// and an unknown name gives an empty one because it parses to NONE. The text passes through
// unchanged.
TEST_P(SpeakerName, IsTheEnumeratorNameExceptForNone) {
    NewCutVO row;
    row.キャラクター = GetParam().cell;
    row.文章 = "灯りが消えた。";
    WindowVO window = row.WindowVO();
    EXPECT_EQ(window.WindowCharacterName(), GetParam().name);
    EXPECT_EQ(window.WindowText(), "灯りが消えた。");
    EXPECT_EQ(window.WindowNaviCaracterVO(), nullptr);
}

// ナレーション and 表示なし are enumerators like the others, so their names come through as they are; a view
// that should not show them has to deal with that itself.
INSTANTIATE_TEST_SUITE_P(Cells, SpeakerName,
                         ::testing::Values(SpeakerCase{"Empty", "", ""}, SpeakerCase{"NoneWord", "NONE", ""},
                                           SpeakerCase{"NoSuchCharacter", "誰か", ""},
                                           SpeakerCase{"Character", "ミナト", "ミナト"},
                                           SpeakerCase{"CharacterNumber", "3", "トウマ"},
                                           SpeakerCase{"Narration", "ナレーション", "ナレーション"},
                                           SpeakerCase{"Hidden", "表示なし", "表示なし"}),
                         [](const auto& info) { return std::string(info.param.caseName); });

}  // namespace
