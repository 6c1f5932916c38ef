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
    };

    explicit PlayScriptRunner(Setup setup) : setup_(std::move(setup)) {}

    // Throws ScriptError at the line that failed, with the reason.
    void Run(const PlayScript& script);

  private:
    void Execute(const ScriptCommand& c);
    void RunSeconds(double seconds);
    void WriteContent(const std::string& path, const std::string& text);
    // One frame, checked against the run's time limit.
    void Frame();

    Setup setup_;
    std::chrono::steady_clock::time_point started_;
    int soundsChecked_ = 0;  // the last voice expect-sound has looked at
};

}  // namespace gh::app
