/*
 * Sets what a story screen offers its callers: a step request, the scenario's two observables and
 * a closing call.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/task/Task.h"
#include "macro_story/cuts/ICutVO.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// The macro runner's story screen.
class AAdvView : public ADVGameView {
  public:
    // Taken by value because the task may resume after the caller's string is gone.
    virtual gh::Task<void> Next(std::string jumpTo) = 0;
    virtual gh::rx::Observable<std::vector<int32_t>> ASVScenarioEndObservable() const = 0;
    virtual gh::rx::Observable<std::shared_ptr<ICutVO>> ADVCutObservable() const = 0;
    virtual void AdvEndProgress() = 0;
};

}  // namespace Orvo::ADVGame
