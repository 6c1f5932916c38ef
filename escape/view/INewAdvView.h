#pragma once
#include <functional>
#include <vector>

#include "escape/scenario/NewCutVO.h"

namespace Orvo::EscapeFramework {

class EscapeGameAudioPlayer;
class GameEvent;

// The story runner that a story event hands its scenario to. It plays the scenario on its own
// and calls closeCallBack (if set) once with the event when the scenario ends or is skipped.
class INewAdvView {
  public:
    virtual ~INewAdvView() = default;
    virtual void Initialize(const std::vector<Orvo::ADVGame::NewCutVO>& advScenarioData,
                            EscapeGameAudioPlayer* audioPlayer, GameEvent* gameEvent,
                            std::function<void(GameEvent*)> closeCallBack) = 0;
};

}  // namespace Orvo::EscapeFramework
