#pragma once
#include "engine/media/Mixer.h"

namespace gh {

// The mixer of headless runs and tests: keeps the full record of what plays and makes no sound.
class SilentMixer final : public Mixer {
  public:
    const char* name() const override { return "silent"; }
};

}  // namespace gh
