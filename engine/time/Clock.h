#pragma once
#include <chrono>

namespace gh {

// Where frame durations come from: the wall clock in a window, a fixed step headless.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since this clock started, as of the frame about to run.
    virtual double Now() = 0;
};

class RealClock : public Clock {
  public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

// Advances exactly one step per frame, so the same input always gives the same frames.
class ManualClock : public Clock {
  public:
    explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
    double Now() override { return now_ += step_; }
    double step() const { return step_; }

  private:
    double step_;
    double now_ = 0;
};

}  // namespace gh
