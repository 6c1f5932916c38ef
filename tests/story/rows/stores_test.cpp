/*
 * Tests the story's data stores: lookups in the sprite tables, rebuilding a table from JSON rows,
 * round trips through JSON text and asset files, and imports from a sheet address. Most cases fill
 * a store by hand and call it directly. The StoreImport cases go through LoadDataFromServer
 * instead: a local server holds the CSV text, a settings file points the import at it, and frames
 * are run until the callback fires.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/import/StartCorutinReferrer.h"
#include "engine/core/ContentError.h"
#include "engine/object/Find.h"
#include "engine/object/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "escape/scenario/AdvDatastore.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "tests/data/import/SheetServer.h"
#include "tests/support/Harness.h"

using namespace Orvo::ADVGame;

namespace {

std::shared_ptr<gh::Sprite> Picture(const std::string& name) { return gh::Sprite::Make(name, {64, 64}); }

// The file name is made from the id and differs from the sprite's own name, so a lookup reveals
// which of the two it goes by.
ADVSpriteVO Background(int id, std::shared_ptr<gh::Sprite> sprite) {
    ADVSpriteVO row;
    row.id = id;
    row.fileName = "bg" + std::to_string(id);
    row.sprite = std::move(sprite);
    return row;
}

CharacterFaceSpriteVO Face(Character c, Expression e, const std::string& picture) {
    CharacterFaceSpriteVO face;
    face.character = c;
    face.expression = e;
    face.faceSprite = Picture(picture);
    return face;
}

std::vector<int> Ids(const std::vector<ADVSpriteVO>& rows) {
    std::vector<int> ids;
    for (auto& r : rows) ids.push_back(r.ID());
    return ids;
}

TEST(ADVSpriteDataStore, BackgroundsWithoutPictureAreInvisibleAndNamesMatchExactly) {
    ADVSpriteDataStore store;
    store.backgroundSpriteList = {Background(1, nullptr), Background(2, Picture("pier_night")),
                                  Background(3, Picture("Pier_Night")), Background(4, Picture("pier_night"))};
    // Row 1 has no sprite and drops out, so three of four remain and the first visible one is
    // index 1 of the list. The results point into the store's own vector and hold only while it is
    // not reallocated.
    auto visible = store.BackgroundSpriteList();
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_EQ(visible[0], &store.backgroundSpriteList[1]);

    // Rows 2 and 4 share this name and the earlier one answers. Letter case counts and so does an
    // added extension.
    EXPECT_EQ(store.FindBackgroundSprite("pier_night"), store.backgroundSpriteList[1].sprite);
    EXPECT_EQ(store.FindBackgroundSprite("Pier_Night"), store.backgroundSpriteList[2].sprite);
    EXPECT_EQ(store.FindBackgroundSprite("pier_night.png"), nullptr);
    EXPECT_EQ(store.FindBackgroundSprite("bg1"), nullptr);
}

TEST(ADVSpriteDataStore, LookupsTakeTheFirstMatchInListOrder) {
    ADVSpriteDataStore store;
    store.faceSpriteList = {Face(Character::アカリ, Expression::微笑, "a"),
                            Face(Character::アカリ, Expression::笑顔, "b"),
                            Face(Character::アカリ, Expression::笑顔, "c")};
    // Index 0 has the right character but another expression, so both must match. Indexes 1 and 2
    // both do, and comparing addresses shows that the earlier record itself comes back.
    EXPECT_EQ(store.FindFaceSprite(Character::アカリ, Expression::笑顔), &store.faceSpriteList[1]);
    EXPECT_EQ(store.FindFaceSprite(Character::ミナト, Expression::笑顔), nullptr);

    NewCharacterEntity first, second;
    first.character = second.character = Character::トウマ;
    first.characterBodyPostion.postion = {10, 20};
    // The entities are copied into the store here, so the position of the first has to be set
    // before this line.
    store.characterEntities = {first, second};
    EXPECT_EQ(store.FindCharacterEntity(Character::トウマ), &store.characterEntities[0]);
    EXPECT_EQ(store.FindCharacterEntity(Character::NONE), nullptr);
    // Unlike the lookup, the position list keeps an entry for each entity, two for the same
    // character included, in list order.
    ASSERT_EQ(store.CharacterBodyPostionList().size(), 2u);
    EXPECT_EQ(store.CharacterBodyPostionList()[0].Postion(), (gh::Vec2{10, 20}));
}

TEST(NewCharacterEntity, SetFaceSpriteKeepsFaceRecordsAndClearsForAnythingElse) {
    NewCharacterEntity entity;
    CharacterFaceSpriteVO face = Face(Character::ミナト, Expression::驚き, "minato_odoroki");
    entity.SetFaceSprite(&face);
    ASSERT_NE(entity.CharacterFaceSpriteVO(), nullptr);
    EXPECT_EQ(entity.CharacterFaceSpriteVO()->Expression(), Expression::驚き);

    ADVSpriteVO notAFace = Background(1, Picture("x"));
    // A background record is no face, so setting it empties the slot rather than leaving the
    // earlier face in place.
    entity.SetFaceSprite(&notAFace);
    EXPECT_EQ(entity.CharacterFaceSpriteVO(), nullptr);
    // The face is put back first; otherwise the slot would already be empty and the null case
    // would prove nothing.
    entity.SetFaceSprite(&face);
    entity.SetFaceSprite(nullptr);
    EXPECT_EQ(entity.CharacterFaceSpriteVO(), nullptr);
}

TEST(ADVSpriteDataStore, ReimportKeepsPicturesByIdAndDropsDeletedRows) {
    ADVSpriteDataStore store;
    auto pier = Picture("pier"), lamp = Picture("lamp"), later = Picture("later");
    // The old ids are 1, 2 and 2, and the import brings 2 and 3. So id 1 goes, id 2 keeps a
    // picture and id 3 starts without one.
    store.backgroundSpriteList = {Background(1, pier), Background(2, lamp), Background(2, later)};

    auto summary =
        store.ImportFromJsonRows({R"({"id":"2","fileName":"lamp","memo":"灯り","sprite":"ignored/path"})",
                                  R"({"id":"3","fileName":"new","memo":"","sprite":""})"});
    EXPECT_EQ(summary.rowsRead, 2u);
    // The three old pictures split into two kept and one lost: both rows with id 2 count as kept,
    // although only one of them passes its picture on, and the pier of id 1 is the lost one.
    EXPECT_EQ(summary.picturesKept, 2u);
    EXPECT_EQ(summary.picturesLost, 1u);
    EXPECT_EQ(Ids(store.backgroundSpriteList), (std::vector<int>{2, 3}));
    // The later of two old rows with the same id gives the picture; a sprite column is not read.
    EXPECT_EQ(store.backgroundSpriteList[0].Sprite(), later);
    EXPECT_EQ(store.backgroundSpriteList[0].memo, "灯り");
    EXPECT_EQ(store.backgroundSpriteList[1].Sprite(), nullptr);
    EXPECT_EQ(store.FindBackgroundSprite("pier"), nullptr);
    // The column is the fourth of id, fileName, memo and sprite. Both rows carry it, yet it is
    // reported once.
    EXPECT_EQ(summary.warnings,
              (std::vector<std::string>{
                  "CSV line 1, column 4: the header cell \"sprite\" is a field of ADVSpriteVO "
                  "that the import never fills; the column is not read"}));

    // A row that cannot be read, two rows with one id, or a sheet without rows (a failed fetch)
    // leave the table as it was.
    EXPECT_THROW(store.ImportFromJsonRows({R"({"id":"4"})", "not json"}), gh::ContentError);
    EXPECT_THROW(store.ImportFromJsonRows({R"({"id":"4"})", R"({"id":"5"})", R"({"id":"4"})"}),
                 gh::ContentError);
    EXPECT_THROW(store.ImportFromJsonRows({}), gh::ContentError);
    EXPECT_EQ(Ids(store.backgroundSpriteList), (std::vector<int>{2, 3}));
}

TEST(AdvDatastore, ASheetWithoutRowsKeepsTheScenario) {
    AdvDatastore store;
    // One good import first, so that there is a row for the failed import to leave alone.
    store.ImportFromJsonRows({R"({"コマンド":"TEXT"})"});
    ASSERT_EQ(store.advScenarioData.size(), 1u);
    EXPECT_THROW(store.ImportFromJsonRows({}), gh::ContentError);
    EXPECT_EQ(store.advScenarioData.size(), 1u);
}

TEST(AdvDatastore, RowsRoundTripThroughTheAssetFileWithTheirJapaneseKeys) {
    gh::test::Harness h;
    h.Write("assets/Story.json", R"({"type": "AdvDatastore", "fields": {
        "loadingGoogleSpreadSheetUrl": "",
        "advScenarioData": [{"コマンド": "TEXT", "キャラクター": "ミナト", "文章": "こんばんは"},
                            {"コマンド": "SELECT", "値1": "どうする?", "選択肢1": "行く", "選択肢1飛び先": "go"}]}})");
    auto store = gh::Assets::Load<AdvDatastore>("assets/Story");
    ASSERT_EQ(store->AdvScenarioData().size(), 2u);
    const NewCutVO& select = store->AdvScenarioData()[1];
    EXPECT_EQ(select.Command(), NewCommand::SELECT);
    EXPECT_EQ(select.ChoiceOneJumpTarget(), "go");
    // The file gives this row no second choice, and a missing cell reads as empty text.
    EXPECT_EQ(select.ChoiceTwo(), "");

    gh::Json saved = gh::Assets::ToJson(*store);
    EXPECT_EQ(saved["fields"]["advScenarioData"][0]["文章"], "こんばんは");
    // The first row was written with three keys and is saved with twelve, so saving also writes
    // the cells that were left out.
    EXPECT_EQ(saved["fields"]["advScenarioData"][0].size(), 12u);
}

TEST(ADVSpriteDataStore, AnEntityWithoutFaceRecordSavesAndLoadsAsNone) {
    NewCharacterEntity entity(Character::アカリ, {}, nullptr, {}, {});
    std::string text = gh::JsonRecord::ToJson(entity);
    EXPECT_NE(text.find("\"characterFaceSpriteVO\":null"), std::string::npos) << text;
    NewCharacterEntity back;
    // The target starts with a face record, so the test shows that a null in the text clears the
    // field and does not just leave an empty one empty.
    back.characterFaceSpriteVO = std::make_shared<CharacterFaceSpriteVO>();
    gh::JsonRecord::FromJson(text, back);
    EXPECT_EQ(back.CharacterFaceSpriteVO(), nullptr);
    EXPECT_EQ(back.Character(), Character::アカリ);
}

// Google Test builds the fixture anew for each test, so every import starts with its own harness,
// whose frames drive the load.
class StoreImport : public ::testing::Test {
  protected:
    gh::test::Harness harness_;
};

TEST_F(StoreImport, ScenarioWithoutSheetAddressNeverCallsBack) {
    auto store = std::make_shared<AdvDatastore>();
    store->advScenarioData.resize(2);
    int calls = 0;
    store->LoadDataFromServer([&] { ++calls; });
    harness_.Frames(3);
    // The callback stays silent even after frames have run, so a caller must not wait for it when
    // no sheet address is set.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(store->AdvScenarioData().size(), 2u);
    EXPECT_EQ(gh::FindFirst<StartCorutinReferrer>(), nullptr);
}

TEST_F(StoreImport, ScenarioSheetReplacesTheRowsAndTheHostGoes) {
    // The store is given the sheet's edit address, /spreadsheets/d/S/edit#gid=0, but the fetch
    // goes to the CSV export of the same document and gid, which is why the server's reply is
    // filed under that path.
    sheettest::SheetServer server(
        {{"/spreadsheets/d/S/export?format=csv&gid=0",
          {200, "コマンド,値1,キャラクター,文章\r\nBGM,harbour,,\r\nTEXT,,アカリ,いらっしゃい"}}});
    // The address is known only once the server exists, and the import needs it, so the settings
    // are written between the two.
    harness_.Write("settings/sheets.json", "{\"baseAddress\": \"" + server.baseAddress() + "\"}");
    auto store = std::make_shared<AdvDatastore>();
    store->loadingGoogleSpreadSheetUrl = server.baseAddress() + "/spreadsheets/d/S/edit#gid=0";
    // Five old rows against two in the sheet: ending with 2 shows that rows are replaced, since
    // appending would give 7.
    store->advScenarioData.resize(5);
    int calls = 0;
    store->LoadDataFromServer([&] { ++calls; });
    ASSERT_TRUE(harness_.FramesUntil([&] { return calls > 0; }));
    // Further frames after the first callback give a second call the chance to show up in the
    // count, and the host object time to go.
    harness_.Frames(2);

    EXPECT_EQ(calls, 1);
    ASSERT_EQ(store->AdvScenarioData().size(), 2u);
    EXPECT_EQ(store->AdvScenarioData()[0].PrimaryValue(), "harbour");
    EXPECT_EQ(store->AdvScenarioData()[1].Character(), Character::アカリ);
    EXPECT_EQ(store->AdvScenarioData()[1].Context(), "いらっしゃい");
    EXPECT_EQ(gh::FindFirst<StartCorutinReferrer>(), nullptr);
}

TEST_F(StoreImport, BackgroundSheetCarriesPicturesOver) {
    sheettest::SheetServer server(
        {{"/spreadsheets/d/B/export?format=csv&gid=1", {200, "id,fileName,memo\r\n7,pier,\r\n9,lamp,"}}});
    harness_.Write("settings/sheets.json", "{\"baseAddress\": \"" + server.baseAddress() + "\"}");
    auto store = std::make_shared<ADVSpriteDataStore>();
    store->backGroundDataUrl = server.baseAddress() + "/spreadsheets/d/B/edit#gid=1";
    auto pier = Picture("pier");
    // Old ids 7 and 8 meet sheet ids 7 and 9: 7 keeps the pier picture, 8 goes together with its
    // picture, and 9 begins with none.
    store->backgroundSpriteList = {Background(7, pier), Background(8, Picture("gone"))};
    bool loaded = false;
    store->LoadDataFromServer([&] { loaded = true; });
    ASSERT_TRUE(harness_.FramesUntil([&] { return loaded; }));

    EXPECT_EQ(Ids(store->backgroundSpriteList), (std::vector<int>{7, 9}));
    EXPECT_EQ(store->backgroundSpriteList[0].Sprite(), pier);
    EXPECT_EQ(store->backgroundSpriteList[1].Sprite(), nullptr);
}

}  // namespace
