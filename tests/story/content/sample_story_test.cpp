/*
 * Checks the sample story as data, without playing it. Each named scenario asset is compared row
 * by row with its CSV sheet, then its rows are walked again to look up the names they use in the
 * sprite store, the audio store or the scenario's own jump labels. Characters met in TEXT rows
 * gather in one set across the scenarios, and the closing checks read that set, so they have to
 * follow the loop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "data/import/CSVToJsonRows.h"
#include "engine/object/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "escape/scenario/AdvDatastore.h"
#include "story/audio/ADVAudioDataStore.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "tests/support/Harness.h"

using namespace Orvo::ADVGame;

namespace {

// A sheet's text as the import reads it: a line end closing the last row makes no row of its own.
std::string Slurp(const std::filesystem::path& file) {
    // Binary mode keeps the \r\n pairs on every platform; text mode on Windows would turn them
    // into \n and the ending test below would no longer match.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string csv = text.str();
    // Just one line end is cut: "a\r\nb\r\n" becomes "a\r\nb", and a blank row before it survives.
    if (csv.ends_with("\r\n")) csv.resize(csv.size() - 2);
    return csv;
}

// Each story scene is what the import makes of its sheet, and everything its rows name is in the
// story stores: a runner playing it meets no missing entity, face, picture, clip or label.
TEST(SampleStory, EachScenarioMatchesItsSheetAndNamesOnlyWhatTheStoresHold) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    auto sprites = gh::Assets::Load<ADVSpriteDataStore>("assets/ADVSpriteDataStore");
    auto audio = gh::Assets::Load<ADVAudioDataStore>("assets/ADVAudioDataStore");
    std::set<Character> cast;
    for (const char* name :
         {"KeeperScenario", "AkariScenario", "ToumaScenario", "EpilogueScenario", "JournalScenario"}) {
        SCOPED_TRACE(name);
        auto scenario = gh::Assets::Load<AdvDatastore>(std::string("assets/") + name);
        auto rows = Orvo::DataUtil::CSVToJsonRows::Convert(
            Slurp(h.contentDir() / "sheets" / (std::string(name) + ".csv")), Orvo::DataUtil::CSVRules::Sheet);
        // The sizes must agree before the sheet's index is used on the scenario. A mismatch ends
        // the whole test here, the cast checks included.
        ASSERT_EQ(rows.size(), scenario->AdvScenarioData().size());
        for (size_t i = 0; i < rows.size(); ++i) {
            // A fresh record for each row, so that a cell absent from one row cannot keep the
            // value of the row before.
            NewCutVO sheet;
            gh::JsonRecord::FromJson(rows[i], sheet);
            EXPECT_EQ(gh::JsonRecord::ToJson(sheet), gh::JsonRecord::ToJson(scenario->AdvScenarioData()[i]))
                << i + 1;
        }

        std::set<std::string> labels;
        // Labels get a pass of their own because a jump may point forward to a DESTINATION further
        // down. The set is new for each scenario, so a label of another one does not count.
        for (auto& row : scenario->AdvScenarioData())
            if (row.Command() == NewCommand::DESTINATION) labels.insert(row.PrimaryValue());
        for (auto& row : scenario->AdvScenarioData()) {
            const std::string where = "row " + row.コマンド + " " + row.PrimaryValue() + " " + row.文章;
            switch (row.Command()) {
                case NewCommand::NONE:
                    ADD_FAILURE() << "an unknown command: " << where;
                    break;
                case NewCommand::TEXT:
                    // This lookup runs for Character::NONE too, so the store needs an entity for
                    // lines without a speaker; only the face is left out for them.
                    EXPECT_NE(sprites->FindCharacterEntity(row.Character()), nullptr) << where;
                    if (row.Character() != Character::NONE) {
                        cast.insert(row.Character());
                        EXPECT_NE(sprites->FindFaceSprite(row.Character(), row.FaceExpression()), nullptr)
                            << where;
                    }
                    break;
                case NewCommand::MAKE_CHARACTER_BLACK:
                    EXPECT_NE(sprites->FindCharacterEntity(row.Character()), nullptr) << where;
                    break;
                case NewCommand::BACKGROUND:
                    EXPECT_NE(sprites->FindBackgroundSprite(row.PrimaryValue()), nullptr) << where;
                    break;
                case NewCommand::BGM:
                    EXPECT_NE(audio->FindAudio(row.PrimaryValue()), nullptr) << where;
                    break;
                case NewCommand::SE:
                    EXPECT_NE(audio->FindSE(row.PrimaryValue()), nullptr) << where;
                    break;
                case NewCommand::JUMP:
                    EXPECT_TRUE(labels.contains(row.PrimaryValue())) << where;
                    break;
                case NewCommand::SELECT:
                    for (const std::string* jump :
                         {&row.選択肢1飛び先, &row.選択肢2飛び先, &row.選択肢3飛び先})
                        EXPECT_TRUE(jump->empty() || labels.contains(*jump)) << where;
                    break;
                default:
                    break;
            }
        }
    }
    // The four of the story, each with a body and at least four faces.
    EXPECT_EQ(cast.size(), 4u);
    for (Character c : cast) {
        NewCharacterEntity* entity = sprites->FindCharacterEntity(c);
        ASSERT_NE(entity, nullptr);
        EXPECT_TRUE(entity->CharacterBodySpriteVO().Sprite());
        int faces = 0;
        // Adds 1 for a face of this character that has a picture, otherwise 0. Three pictured
        // faces and one without give 3, which is too few.
        for (auto* face : sprites->FaceSpriteList()) faces += face->Character() == c && face->Sprite();
        EXPECT_GE(faces, 4) << gh::EnumName(c);
    }
}

}  // namespace
