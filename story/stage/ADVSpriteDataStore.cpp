/*
 * Answers picture lookups by scanning its lists front to back, and rebuilds the background list
 * from sheet rows. An import runs from LoadDataFromServer into ImportFromJsonRows, which reads the
 * rows, hands the old pictures to new rows by id and puts the new list in place last. The body,
 * face and background getters return pointers into the store's own vectors, so they must not be
 * used once that vector changes; an import replaces the background one.
 */
#include "story/stage/ADVSpriteDataStore.h"

#include "data/import/JsonRows.h"
#include "data/import/SheetImportHost.h"
#include "engine/core/ContentError.h"
#include "engine/object/Docs.h"
#include "engine/object/JsonRecord.h"

GH_DATA_ASSET(Orvo::ADVGame::ADVSpriteDataStore, "ADVSpriteDataStore");
GH_DOCS({"ADVSpriteDataStore",
         "The story pictures: backgrounds, the characters' bodies and faces and where they stand."},
        {"ADVSpriteDataStore.bodySpriteList", "A body picture for each character and costume."},
        {"ADVSpriteDataStore.faceSpriteList", "A face picture for each character and expression."},
        {"ADVSpriteDataStore.backgroundSpriteList", "The backgrounds, found by their file name."},
        {"ADVSpriteDataStore.characterEntities",
         "Each character's stage entry: a speaker without one stops the scene."});

namespace Orvo::ADVGame {

namespace {

using DataUtil::JsonRows;

// Pictures are attached by hand: a "sprite" column in the sheet is not read.
ADVSpriteVO ReadRow(const std::string& text, size_t index) {
    gh::Json row = JsonRows::Parse(text, index);
    // Only an object has keys to erase; other values go on to JsonRows::ReadRow as they are. The
    // record's picture is set later, from the old row with the same id.
    if (row.is_object()) row.erase("sprite");
    ADVSpriteVO record;
    JsonRows::ReadRow(row, record, index);
    return record;
}

}  // namespace

std::vector<const ICharacterBodySpriteVO*> ADVSpriteDataStore::BodySpriteList() const {
    std::vector<const ICharacterBodySpriteVO*> out;
    out.reserve(bodySpriteList.size());
    for (auto& body : bodySpriteList) out.push_back(&body);
    return out;
}

std::vector<const ICharacterFaceSpriteVO*> ADVSpriteDataStore::FaceSpriteList() const {
    std::vector<const ICharacterFaceSpriteVO*> out;
    out.reserve(faceSpriteList.size());
    for (auto& face : faceSpriteList) out.push_back(&face);
    return out;
}

std::vector<const IADVSpriteVO*> ADVSpriteDataStore::BackgroundSpriteList() const {
    std::vector<const IADVSpriteVO*> out;
    // Rows without a picture are left out, so the result can be shorter than the table and its
    // indexes need not match. FindBackgroundSprite relies on this when it reads the picture's name
    // without a null check.
    for (auto& row : backgroundSpriteList)
        if (row.Sprite()) out.push_back(&row);
    return out;
}

std::vector<CharacterPostionVO> ADVSpriteDataStore::CharacterBodyPostionList() const {
    std::vector<CharacterPostionVO> out;
    out.reserve(characterEntities.size());
    for (auto& entity : characterEntities) out.push_back(entity.CharacterBodyPostion());
    return out;
}

std::vector<CharacterPostionVO> ADVSpriteDataStore::CharacterFacePostionList() const {
    std::vector<CharacterPostionVO> out;
    out.reserve(characterEntities.size());
    for (auto& entity : characterEntities) out.push_back(entity.CharacterFacePostion());
    return out;
}

NewCharacterEntity* ADVSpriteDataStore::FindCharacterEntity(Character character) {
    for (auto& entity : characterEntities)
        if (entity.Character() == character) return &entity;
    return nullptr;
}

const CharacterFaceSpriteVO* ADVSpriteDataStore::FindFaceSprite(Character character,
                                                                Expression expression) const {
    for (auto& face : faceSpriteList)
        if (face.Character() == character && face.Expression() == expression) return &face;
    return nullptr;
}

std::shared_ptr<gh::Sprite> ADVSpriteDataStore::FindBackgroundSprite(std::string_view name) const {
    for (const IADVSpriteVO* row : BackgroundSpriteList())
        if (row->Sprite()->name == name) return row->Sprite();
    return nullptr;
}

void ADVSpriteDataStore::LoadDataFromServer(std::function<void()> loadedCallback) {
    // The captured pointer keeps a shared store alive until the rows arrive. When no shared_ptr
    // owns the store, the fallback owns nothing either, so the caller must keep the store alive
    // for as long as the callback can run.
    std::shared_ptr<ADVSpriteDataStore> self = weak_from_this().lock();
    if (!self) self = std::shared_ptr<ADVSpriteDataStore>(std::shared_ptr<void>(), this);
    DataUtil::SheetImportHost::Start(
        backGroundDataUrl, [self, loadedCallback](const std::vector<std::string>& rows) {
            // When the import throws, loadedCallback is not called.
            DataUtil::SheetImportHost::LogWarnings("background sheet", self->ImportFromJsonRows(rows));
            if (loadedCallback) loadedCallback();
        });
}

DataUtil::SheetImportSummary ADVSpriteDataStore::ImportFromJsonRows(
    const std::vector<std::string>& jsonRows) {
    RequireRows(jsonRows, "the background table");
    std::vector<ADVSpriteVO> fresh;
    fresh.reserve(jsonRows.size());
    for (size_t i = 0; i < jsonRows.size(); ++i) fresh.push_back(ReadRow(jsonRows[i], i));
    // Pictures follow the id: two rows with one id would both take the same picture.
    std::vector<long long> ids;
    for (auto& row : fresh) ids.push_back(row.ID());
    JsonRows::RequireUniqueIds(ids);

    DataUtil::SheetImportSummary summary;
    summary.rowsRead = fresh.size();
    JsonRows::WarnUnreadColumns<ADVSpriteVO>(jsonRows, "ADVSpriteVO", {"sprite"}, summary.warnings);
    // For example, old rows 1 and 2 have pictures, old row 3 has none, and the sheet brings 2, 3
    // and 4. Row 2 passes its picture on and picturesKept is 1; row 1 finds no match and
    // picturesLost is 1; row 3 adds to neither count, and new row 4 is given no picture here.
    for (auto& old : backgroundSpriteList) {
        bool kept = false;
        for (auto& row : fresh)
            if (row.ID() == old.ID()) {
                row.SetSprite(old.Sprite());
                kept = true;
            }
        if (old.Sprite()) ++(kept ? summary.picturesKept : summary.picturesLost);
    }
    // Comes after the steps that read and check the rows, so an error in them leaves the old table
    // whole.
    backgroundSpriteList = std::move(fresh);
    return summary;
}

}  // namespace Orvo::ADVGame
