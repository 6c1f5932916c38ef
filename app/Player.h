#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PlayScript.h"

namespace gh {
class Clock;
}

namespace gh::app {

class PlayScriptRunner;

// The glassharbor program: reads the options, starts the engine on the content, and plays it in
// a window or headless (for a number of seconds or through a play script).
class Player {
  public:
    Player();
    ~Player();
    // Returns the exit code: 0 done, 1 failed (the reason is on standard error).
    int Run(const std::vector<std::string>& args);

    // The same run a frame at a time, for a host whose frames come from outside (a browser's):
    // Start, then Step once a frame until it returns false, then Finish for the exit code. Start
    // returns false when the run ended before its first frame (help, a bad option, no window).
    bool Start(const std::vector<std::string>& args);
    bool Step();
    int Finish();
    // Frames of a sixtieth of a second whatever the real time, as headless runs have, so a play
    // script run by a stepping host plays as it does headless. Set before Start.
    void SetFixedSteps(bool on) { fixedSteps_ = on; }
    // The play script's screenshot taken in the last step, or empty.
    const std::string& lastScreenshot() const { return lastScreenshot_; }
    const Options& options() const { return options_; }

  private:
    bool Configure(const std::vector<std::string>& args);
    void StartEngine();
    void StartScene(Clock& clock);
    void Frame(Clock& clock);
    void Screenshot(const std::string& name);
    bool Begin();
    bool Play();

    Options options_;
    PlayScript script_;
    bool hasScript_ = false;
    int code_ = 1;
    bool started_ = false;  // the engine and its frontend run, and Finish ends them
    bool fixedSteps_ = false;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<PlayScriptRunner> runner_;
    std::optional<double> end_;  // the unscaled time a timed run ends at
    std::string lastScreenshot_;
};

}  // namespace gh::app
