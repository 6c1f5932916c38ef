#pragma once
#include "macro_story/cuts/CharacterVO.h"
#include "macro_story/cuts/ICutVO.h"

namespace Orvo::ADVGame {

class CutVO : public ICutVO {
  public:
    explicit CutVO(int32_t number) : number(number) {}

    int32_t Number() const override { return number; }
    void SetNumber(int32_t value) { number = value; }

    // A character command adds a character; a background or picture command with a file
    // replaces the cut's background or picture.
    void AddCommand(std::shared_ptr<ICommandWrapVO> commandWrapVO);
    void SetWindowCharacterName(std::string windowCharacterName);
    void SetWindowText(std::string windowText);
    // No command, no speaker and no text.
    bool IsEmptyVO() const;

    const Orvo::ADVGame::WindowVO& WindowVO() const override { return windowVO; }
    // The first non-empty value among the commands, in line order.
    std::string SelTagValue() const override;
    std::string BGMValue() const override;
    std::string ActionValue() const override;
    std::string BGValue() const override;
    std::string SEValue() const override;
    std::string JumpToValue() const override;
    std::string SelectTitleValue() const override;
    // Matched by the clip's asset name against the file name without folders and extension.
    const OrvoAudioAsset* OrvoAudio() const override;
    const OrvoAudioAsset* SE() const override;
    const std::vector<std::shared_ptr<ICommandWrapVO>>& Commands() const override { return commands; }
    const ADVImageVO* BackgroundVO() const override { return backgroundVO.get(); }
    const ADVImageVO* ImageVO() const override { return imageVO.get(); }
    std::vector<std::shared_ptr<ICaracterVO>> Caracters() const override;
    const std::vector<std::shared_ptr<IChoiceVO>>& Choices() const override { return choices; }
    void SetDataStore(std::shared_ptr<IADVSpriteDataStore> spriteStore,
                      std::shared_ptr<IADVAudioDataStore> audioStore) override;

  private:
    std::string FirstValue(std::string (ICommandWrapVO::*value)() const) const;

    std::shared_ptr<IADVSpriteDataStore> aDVSpriteDataStore;
    std::shared_ptr<IADVAudioDataStore> aDVAudioDataStore;
    Orvo::ADVGame::WindowVO windowVO;
    std::vector<std::shared_ptr<ICommandWrapVO>> commands;
    std::shared_ptr<ADVImageVO> backgroundVO;
    std::vector<std::shared_ptr<CharacterVO>> caracters;
    std::vector<std::shared_ptr<IChoiceVO>> choices;
    int32_t number = 0;
    std::shared_ptr<ADVImageVO> imageVO;
};

}  // namespace Orvo::ADVGame
