#pragma once
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PlayScript.h"

namespace gh {
class Clock;
}

namespace gh::app {

// The glassharbor program: reads the options, starts the engine on the content, and plays it in
// a window or headless (for a number of seconds or through a play script).
class Player {
  public:
    // Returns the exit code: 0 done, 1 failed (the reason is on standard error).
    int Run(const std::vector<std::string>& args);

  private:
    bool Configure(const std::vector<std::string>& args);
    void StartEngine();
    void StartScene(Clock& clock);
    void Frame(Clock& clock);
    void Screenshot(const std::string& name);
    int Play(Clock& clock);
    int RunScript(Clock& clock);

    Options options_;
    PlayScript script_;
    bool hasScript_ = false;
};

}  // namespace gh::app
