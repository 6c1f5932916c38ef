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

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keeper's scene and his journal are what the import makes of their sheets, and everything
// their rows name is in the story stores: a runner playing them meets no missing entity, face,
// picture, clip or label.
TEST(SampleStory, TheKeeperScenariosMatchTheirSheetsAndNameOnlyWhatTheStoresHold) {
    for (const std::string name : {"KeeperScenario", "JournalScenario"}) {
        SCOPED_TRACE(name);
        gh::test::Harness h(gh::test::Harness::SampleContent());
        auto scenario = gh::Assets::Load<AdvDatastore>("assets/" + name);
        auto sprites = gh::Assets::Load<ADVSpriteDataStore>("assets/ADVSpriteDataStore");
        auto audio = gh::Assets::Load<ADVAudioDataStore>("assets/ADVAudioDataStore");

        auto rows = Orvo::DataUtil::CSVToJsonRows::Convert(
            Slurp(h.contentDir() / ("sheets/" + name + ".csv")), Orvo::DataUtil::CSVRules::Sheet);
        ASSERT_EQ(rows.size(), scenario->AdvScenarioData().size());
        for (size_t i = 0; i < rows.size(); ++i) {
            NewCutVO sheet;
            gh::JsonRecord::FromJson(rows[i], sheet);
            EXPECT_EQ(gh::JsonRecord::ToJson(sheet), gh::JsonRecord::ToJson(scenario->AdvScenarioData()[i]))
                << i + 1;
        }

        std::set<std::string> labels;
        for (auto& row : scenario->AdvScenarioData())
            if (row.Command() == NewCommand::DESTINATION) labels.insert(row.PrimaryValue());
        std::set<Character> cast;
        for (auto& row : scenario->AdvScenarioData()) {
            const std::string where = "row " + row.コマンド + " " + row.PrimaryValue() + " " + row.文章;
            switch (row.Command()) {
                case NewCommand::NONE:
                    ADD_FAILURE() << "an unknown command: " << where;
                    break;
                case NewCommand::TEXT:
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
        EXPECT_EQ(cast.size(), 3u);
        // Each of the cast has a body and at least four faces.
        for (Character c : cast) {
            NewCharacterEntity* entity = sprites->FindCharacterEntity(c);
            ASSERT_NE(entity, nullptr);
            EXPECT_TRUE(entity->CharacterBodySpriteVO().Sprite());
            int faces = 0;
            for (auto* face : sprites->FaceSpriteList()) faces += face->Character() == c && face->Sprite();
            EXPECT_GE(faces, 4) << gh::EnumName(c);
        }
    }
}

}  // namespace
