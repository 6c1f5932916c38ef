/*
 * Keeps the frame's clocks in static fields, which Advance moves on and Reset sets back.
 */
#include "engine/time/Time.h"

namespace gh {

void Time::Advance(double unscaledDelta, double realtimeNow) {
    unscaledDeltaTime_ = unscaledDelta;
    // At scale 0 game time stands still while unscaled time goes on.
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    realtime_ = realtimeNow;
    ++frameCount_;
}

void Time::Reset() {
    time_ = deltaTime_ = unscaledTime_ = unscaledDeltaTime_ = realtime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

}  // namespace gh
