#pragma once
#include <string>

namespace gh {

// Reloads the running scene when a file it was built from changes (see ContentWatch), for
// authors who edit content while the game runs. Persistent objects and the preference store are
// untouched, so progress carries over. A scene that no longer loads leaves the old one running
// and shows the reason on a line drawn over the game until a reload succeeds.
class LiveReload {
  public:
    // Watches from the next scene load on; checks the files a few times a second of unscaled
    // time, at the end of a frame.
    static void Start();
    static void Stop();
    static bool active();

    // Checks now, and reloads when a watched file changed.
    static void Poll();

    // What the log line shows; empty when it is hidden.
    static const std::string& logLine();
};

}  // namespace gh
