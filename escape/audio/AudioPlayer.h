/*
 * Lets callers start music or a sound effect without knowing which component makes the sound.
 */
#pragma once
#include <memory>

#include "engine/media/AudioClip.h"

namespace Orvo::EscapeFramework {

class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;
    virtual void PlayAudio(const std::shared_ptr<gh::AudioClip>& clip) = 0;
    virtual void PlaySE(const std::shared_ptr<gh::AudioClip>& clip) = 0;
};

}  // namespace Orvo::EscapeFramework
