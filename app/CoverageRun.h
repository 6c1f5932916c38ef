#pragma once
#include <filesystem>

namespace gh::app {

// The player's --coverage FILE: records what the run reached (the engine's Coverage record plus
// every scene loaded) and writes it when the run ends, whether it passed or failed.
class CoverageRun {
  public:
    // Nothing happens when `file` is empty.
    static void Start(const std::filesystem::path& file);
    // Writes the record and stops; false, with the reason on standard error, when it cannot be
    // written. True when nothing was recorded.
    static bool Finish();
    // Writes the record as it stands, for a run about to be ended from outside (kill).
    static void Flush();
};

}  // namespace gh::app
