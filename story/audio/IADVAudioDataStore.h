/*
 * Gives read access to the music and effect clip lists without tying callers to the class that
 * stores them.
 */
#pragma once
#include <vector>

#include "story/audio/OrvoAudioAsset.h"

namespace Orvo::ADVGame {

class IADVAudioDataStore {
  public:
    virtual ~IADVAudioDataStore() = default;
    virtual const std::vector<OrvoAudioAsset>& OrvoAudios() const = 0;
    virtual const std::vector<OrvoAudioAsset>& OrvoSEs() const = 0;
};

}  // namespace Orvo::ADVGame
