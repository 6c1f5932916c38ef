/*
 * Declares how a scenario is driven from outside: StartADV begins a macro, Next steps or jumps
 * through it, and the two observables report each cut and the choices at the end.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"
#include "macro_story/cuts/ICutVO.h"

namespace Orvo::ADVGame {

class IADVGameController {
  public:
    using EndScenario = std::function<void()>;
    using TagAction = std::function<void(const std::string&)>;

    virtual ~IADVGameController() = default;
    virtual gh::rx::Observable<std::vector<int32_t>> ASVScenarioEndObservable() const = 0;
    virtual gh::rx::Observable<std::shared_ptr<ICutVO>> ADVCutObservable() const = 0;
    virtual void StartADV(const std::string& macro, EndScenario endScenario) = 0;
    virtual void Next(const std::string& jumpTo) = 0;
    // Choices added after the end is published are missing from that list.
    virtual void AddSelect(int32_t selectNumber) = 0;
    virtual void SetTagAction(TagAction tagAction) = 0;
};

}  // namespace Orvo::ADVGame
