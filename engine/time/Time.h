#pragma once
#include <cstdint>

namespace gh {

// Frame time as the game reads it. Advanced once per frame by the frame loop.
class Time {
  public:
    static double time() { return time_; }            // scaled game time, seconds
    static double deltaTime() { return deltaTime_; }  // scaled, this frame
    static double unscaledTime() { return unscaledTime_; }
    static double unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double realtimeSinceStartup() { return realtime_; }
    static int64_t frameCount() { return frameCount_; }
    static double timeScale() { return timeScale_; }
    static void SetTimeScale(double scale) { timeScale_ = scale; }

    // Called by the frame loop only.
    static void Advance(double unscaledDelta, double realtimeNow);
    static void Reset();

  private:
    static inline double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    static inline double realtime_ = 0, timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
};

}  // namespace gh
