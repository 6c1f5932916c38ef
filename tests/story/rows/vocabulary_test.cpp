#include <gtest/gtest.h>

#include <string>

#include "escape/scenario/Character.h"
#include "escape/scenario/Expression.h"
#include "escape/scenario/NewCommand.h"
#include "escape/scenario/NewCutVO.h"
#include "escape/scenario/VocabularyParser.h"
#include "story/views/FilterType.h"

using namespace Orvo::ADVGame;

namespace {

struct CommandCase {
    const char* cell;
    NewCommand expected;
};

class CommandCell : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandCell, ReadsAsTheVocabularySays) {
    NewCutVO row;
    row.コマンド = GetParam().cell;
    EXPECT_EQ(row.Command(), GetParam().expected) << "cell \"" << GetParam().cell << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CommandCell,
    ::testing::Values(CommandCase{"TEXT", NewCommand::TEXT}, CommandCase{"text", NewCommand::NONE},
                      CommandCase{"TEX", NewCommand::NONE}, CommandCase{"TEXT ", NewCommand::TEXT},
                      CommandCase{"\tJUMP\r\n", NewCommand::JUMP},
                      CommandCase{"\xE3\x80\x80WAIT\xE3\x80\x80", NewCommand::WAIT},  // ideographic spaces
                      CommandCase{"1", NewCommand::TEXT}, CommandCase{" 23 ", NewCommand::COUNTDOWN},
                      CommandCase{"24", NewCommand::NONE}, CommandCase{"-1", NewCommand::NONE},
                      CommandCase{"--13", NewCommand::NONE}, CommandCase{"1.0", NewCommand::NONE},
                      CommandCase{"1x", NewCommand::NONE}, CommandCase{"", NewCommand::NONE},
                      CommandCase{"TEXT BGM", NewCommand::NONE}, CommandCase{"NONE", NewCommand::NONE}));

TEST(VocabularyCells, CharacterExpressionAndFilterFollowTheSameRule) {
    NewCutVO row;
    row.キャラクター = " アカリ ";
    row.表情 = "22";
    EXPECT_EQ(row.Character(), Character::アカリ);
    EXPECT_EQ(row.FaceExpression(), Expression::泣き);
    row.キャラクター = "あかり";
    row.表情 = "笑顔 照れ";
    EXPECT_EQ(row.Character(), Character::NONE);
    EXPECT_EQ(row.FaceExpression(), Expression::NONE);
    EXPECT_EQ(VocabularyParser::Parse<FilterType>("SEPIA"), FilterType::SEPIA);
    EXPECT_EQ(VocabularyParser::Parse<FilterType>("sepia"), FilterType::NONE);
}

struct TimingCase {
    const char* value2;
    const char* one;
    const char* two;
};

class HeldBackChoiceCell : public ::testing::TestWithParam<TimingCase> {};

TEST_P(HeldBackChoiceCell, SplitsOnlyTimedValues) {
    NewCutVO row;
    row.値2 = GetParam().value2;
    EXPECT_EQ(row.ETCValueOne(), GetParam().one) << "値2 \"" << GetParam().value2 << "\"";
    EXPECT_EQ(row.ETCValueTwo(), GetParam().two) << "値2 \"" << GetParam().value2 << "\"";
    EXPECT_EQ(row.SecondaryValue(), GetParam().value2);
}

INSTANTIATE_TEST_SUITE_P(Cells, HeldBackChoiceCell,
                         ::testing::Values(TimingCase{"2-3sec", "2", "3"}, TimingCase{"5-10sec", "5", "10"},
                                           TimingCase{"1-2-3sec", "1", "2"}, TimingCase{"1-3", "", ""},
                                           TimingCase{"", "", ""}, TimingCase{"3-5secsec", "3", "5"},
                                           TimingCase{"3sec", "", ""}, TimingCase{"3-sec", "3", ""}));

struct SpeakerCase {
    const char* cell;
    const char* name;
};

class SpeakerName : public ::testing::TestWithParam<SpeakerCase> {};

TEST_P(SpeakerName, IsTheEnumeratorNameExceptForNone) {
    NewCutVO row;
    row.キャラクター = GetParam().cell;
    row.文章 = "灯りが消えた。";
    WindowVO window = row.WindowVO();
    EXPECT_EQ(window.WindowCharacterName(), GetParam().name);
    EXPECT_EQ(window.WindowText(), "灯りが消えた。");
    EXPECT_EQ(window.WindowNaviCaracterVO(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cells, SpeakerName,
                         ::testing::Values(SpeakerCase{"", ""}, SpeakerCase{"NONE", ""},
                                           SpeakerCase{"誰か", ""}, SpeakerCase{"ミナト", "ミナト"},
                                           SpeakerCase{"3", "トウマ"},
                                           SpeakerCase{"ナレーション", "ナレーション"},
                                           SpeakerCase{"表示なし", "表示なし"}));

}  // namespace
