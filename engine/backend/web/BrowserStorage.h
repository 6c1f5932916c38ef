#pragma once
#include <string>

namespace gh {

// The data folder of the browser build: /data, kept in the page's IndexedDB (web/pre.js mounts
// it and reads it back before the game starts). Changes are written back at the end of the frame
// that made them; a write to IndexedDB is on its way once that frame ends, and complete a few
// milliseconds later.
class BrowserStorage {
  public:
    static constexpr const char* kFolder = "/data";

    // Why the page keeps no saves (IndexedDB is missing or refused), or empty.
    static std::string Problem();
    // Starts writing the folder's changes to IndexedDB (nothing when none, or when a write is
    // still under way: the next call takes the rest).
    static void Flush();
    // Flushes at the end of every frame.
    static void AttachToFrameLoop();
};

}  // namespace gh
