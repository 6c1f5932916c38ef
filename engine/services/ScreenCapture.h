#pragma once
#include <filesystem>
#include <functional>

namespace gh {

// Screenshots as PNG files, taken from the renderer (also headless, from its software screen).
// A relative file name is placed in the persistent data folder, where a game keeps what it
// later shares.
class ScreenCapture {
  public:
    // Takes the picture at the end of this frame, once everything in it has been drawn, then
    // calls `done` with whether the file was written.
    static void CaptureScreenshot(const std::filesystem::path& file, std::function<void(bool)> done = {});
    // Draws the current state and writes it now.
    static bool SaveNow(const std::filesystem::path& file);
    // Where a file name given to the two calls above ends up.
    static std::filesystem::path Resolve(const std::filesystem::path& file);
};

}  // namespace gh
