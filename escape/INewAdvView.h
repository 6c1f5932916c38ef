#pragma once
#include <functional>
#include <memory>

#include "engine/scene/DataAsset.h"

namespace Orvo::EscapeFramework {

class EscapeGameAudioPlayer;
class GameEvent;

// The story runner that a story event hands its scenario to. It plays the scenario on its own
// and calls closeCallBack (if set) once with the event when the scenario ends or is skipped.
class INewAdvView {
  public:
    virtual ~INewAdvView() = default;
    // advData: the event's scenario asset, whose rows the runner plays.
    virtual void Initialize(std::shared_ptr<gh::DataAsset> advData, EscapeGameAudioPlayer* audioPlayer,
                            GameEvent* gameEvent, std::function<void(GameEvent*)> closeCallBack) = 0;
};

}  // namespace Orvo::EscapeFramework
