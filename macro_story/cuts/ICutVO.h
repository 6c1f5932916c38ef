#pragma once
#include <memory>
#include <string>
#include <vector>

#include "macro_story/cuts/ICaracterVO.h"
#include "macro_story/cuts/IChoiceVO.h"
#include "macro_story/cuts/ICommandWrapVO.h"
#include "story/audio/IADVAudioDataStore.h"
#include "story/audio/OrvoAudioAsset.h"
#include "story/stage/ADVImageVO.h"
#include "story/stage/IADVSpriteDataStore.h"
#include "story/views/WindowVO.h"

namespace Orvo::ADVGame {

// One screen state of a macro story: its line, its commands and what they put on screen.
class ICutVO {
  public:
    virtual ~ICutVO() = default;
    virtual int32_t Number() const = 0;
    virtual const Orvo::ADVGame::WindowVO& WindowVO() const = 0;
    virtual std::string SelTagValue() const = 0;
    virtual std::string BGMValue() const = 0;
    virtual std::string ActionValue() const = 0;
    virtual std::string BGValue() const = 0;
    virtual std::string SEValue() const = 0;
    virtual std::string JumpToValue() const = 0;
    virtual std::string SelectTitleValue() const = 0;
    // Entries of the audio store; null when the cut names no clip or none matches.
    virtual const OrvoAudioAsset* OrvoAudio() const = 0;
    virtual const OrvoAudioAsset* SE() const = 0;
    virtual const std::vector<std::shared_ptr<ICommandWrapVO>>& Commands() const = 0;
    virtual const ADVImageVO* BackgroundVO() const = 0;
    virtual const ADVImageVO* ImageVO() const = 0;
    virtual std::vector<std::shared_ptr<ICaracterVO>> Caracters() const = 0;
    virtual const std::vector<std::shared_ptr<IChoiceVO>>& Choices() const = 0;
    virtual void SetDataStore(std::shared_ptr<IADVSpriteDataStore> aDVSpriteDataStore,
                              std::shared_ptr<IADVAudioDataStore> aDVAudioDataStore) = 0;
};

}  // namespace Orvo::ADVGame
