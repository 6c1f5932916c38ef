#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "data/import/ISheetImportable.h"
#include "story/stage/ADVSpriteVO.h"
#include "story/stage/IADVSpriteDataStore.h"

namespace Orvo::ADVGame {

// The story pictures shared by both story runners and the home screen: bodies, faces and the
// characters' stage entries set by hand, and the background table imported from its sheet with
// the pictures attached by hand.
class ADVSpriteDataStore : public ArchitectureCore::ADVGame::ADataStore,
                           public IADVSpriteDataStore,
                           public DataUtil::ISheetImportable,
                           public std::enable_shared_from_this<ADVSpriteDataStore> {
  public:
    std::vector<const ICharacterBodySpriteVO*> BodySpriteList() const override;
    std::vector<const ICharacterFaceSpriteVO*> FaceSpriteList() const override;
    std::vector<const IADVSpriteVO*> BackgroundSpriteList() const override;
    std::vector<CharacterPostionVO> CharacterBodyPostionList() const override;
    std::vector<CharacterPostionVO> CharacterFacePostionList() const override;
    std::vector<NewCharacterEntity>& CharacterEntitys() override { return characterEntities; }

    // The lookups of the story screens; each answers the first match in list order, or null.
    NewCharacterEntity* FindCharacterEntity(Character character);
    const CharacterFaceSpriteVO* FindFaceSprite(Character character, Expression expression) const;
    // A background picture by its asset name (exact, without extension).
    std::shared_ptr<gh::Sprite> FindBackgroundSprite(std::string_view name) const;

    // Authoring-time import of the background table from backGroundDataUrl.
    void LoadDataFromServer(std::function<void()> loadedCallback);
    std::string SheetUrl() const override { return backGroundDataUrl; }
    // The import's reading step: the sheet's JSON row texts replace the table, and each new row
    // takes the picture of the old row with its id (of the last such row when ids repeat).
    // A row that cannot be read throws a ContentError naming its line and changes nothing.
    DataUtil::SheetImportSummary ImportFromJsonRows(const std::vector<std::string>& jsonRows) override;

    std::vector<CharacterBodySpriteVO> bodySpriteList;
    std::vector<CharacterFaceSpriteVO> faceSpriteList;
    std::string backGroundDataUrl;
    std::vector<ADVSpriteVO> backgroundSpriteList;
    std::vector<NewCharacterEntity> characterEntities;

    static void Fields(gh::FieldSet<ADVSpriteDataStore>& f) {
        f("bodySpriteList", &ADVSpriteDataStore::bodySpriteList);
        f("faceSpriteList", &ADVSpriteDataStore::faceSpriteList);
        f("backGroundDataUrl", &ADVSpriteDataStore::backGroundDataUrl);
        f("backgroundSpriteList", &ADVSpriteDataStore::backgroundSpriteList);
        f("characterEntities", &ADVSpriteDataStore::characterEntities);
    }
};

}  // namespace Orvo::ADVGame
