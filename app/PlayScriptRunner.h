#pragma once
#include <chrono>
#include <filesystem>
#include <functional>

#include "app/PlayScript.h"

namespace gh::app {

// Plays a script's commands against the running game. Each input command (tap, type, key, drag)
// is followed by one frame so that its effects show; `wait` and `frames` run the game on.
class PlayScriptRunner {
  public:
    struct Setup {
        // Runs one frame; throws std::runtime_error when the game failed in it (a scene that
        // did not load).
        std::function<void()> frame;
        // Screenshot names are placed here.
        std::filesystem::path screenshotDir;
        // Real seconds the whole run may take; past them the run fails at the line it was on.
        double maxSeconds = 900;
        // Told of each screenshot a script takes (optional).
        std::function<void(const std::filesystem::path&)> screenshotTaken = {};
    };

    explicit PlayScriptRunner(Setup setup) : setup_(std::move(setup)) {}

    // Throws ScriptError at the line that failed, with the reason.
    void Run(const PlayScript& script);

    // The same run a step at a time, for a host whose frames come from outside (a browser's):
    // Begin, then Step once a frame until it returns false. A step plays commands up to the next
    // frame that a wait or frames command asks for, or up to a screenshot, and runs that frame.
    // Step throws as Run does; `script` must outlive the run.
    void Begin(const PlayScript& script);
    bool Step();

    // For the commands' runs (app/PlayCommands.cpp):
    // One frame now, checked against the run's time limit.
    void Frame();
    // The game runs on, frame by frame, for `seconds` of game time or `frames` frames.
    void RunFor(double seconds);
    void OweFrames(long frames);
    // The host shows this frame before the script goes on.
    void Yield() { yield_ = true; }
    // No command after this one plays.
    void End();
    const Setup& setup() const { return setup_; }
    // The last voice expect-sound has looked at.
    int& SoundsChecked() { return soundsChecked_; }

  private:
    void Execute(const ScriptCommand& c);
    bool StepCommands();

    Setup setup_;
    std::chrono::steady_clock::time_point started_;
    const PlayScript* script_ = nullptr;
    size_t next_ = 0;  // the next command
    int line_ = 0;     // the line of the command being played
    // What the last command still asks for: frames to run, or game time to run the game until.
    long framesOwed_ = 0;
    double runUntil_ = 0;
    bool running_ = false;
    bool yield_ = false;
    int soundsChecked_ = 0;  // the last voice expect-sound has looked at
};

}  // namespace gh::app
