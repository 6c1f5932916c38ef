#pragma once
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
        // Relative screenshot names are placed here.
        std::filesystem::path screenshotDir;
    };

    explicit PlayScriptRunner(Setup setup) : setup_(std::move(setup)) {}

    // Throws ScriptError at the line that failed, with the reason.
    void Run(const PlayScript& script);

  private:
    void Execute(const ScriptCommand& c);
    void RunSeconds(double seconds);

    Setup setup_;
};

}  // namespace gh::app
