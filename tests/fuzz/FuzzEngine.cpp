/*
 * Sets up one engine per process for the fuzz targets, with its folders under a randomly named
 * temporary folder. Reset returns engine state to a known start and points the content and data
 * paths at this engine's folders.
 */
#include "tests/fuzz/FuzzEngine.h"

#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/io/Network.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/time/FrameLoop.h"

namespace gh::fuzz {

namespace fs = std::filesystem;

namespace {
fs::path SampleContent() { return fs::path(GH_SOURCE_DIR) / "content"; }
}  // namespace

FuzzEngine& FuzzEngine::Get() {
    static FuzzEngine engine;
    return engine;
}

FuzzEngine::FuzzEngine() {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("gh-fuzz-" + std::to_string(rd()) + std::to_string(rd()));
    data_ = temp_ / "data";
    content_ = SampleContent();
    fs::create_directories(data_);
    Log::SetConsoleEnabled(false);
    Reset();
}

FuzzEngine::~FuzzEngine() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(temp_, ec);
}

void FuzzEngine::UseWritableContent() {
    // Once content_ points at the copy, later calls do nothing. The Reset below is what makes the
    // engine use the new folder.
    if (content_ != SampleContent()) return;
    content_ = temp_ / "content";
    fs::copy(SampleContent(), content_, fs::copy_options::recursive);
    Reset();
}

void FuzzEngine::Reset() {
    World::Reset();
    FrameLoop::Reset();
    StaticResets::RunAll();
    Log::ClearLines();
    std::error_code ec;
    // Only the data folder is emptied. Files put in the content copy by WriteContent stay there
    // for later inputs until they are overwritten.
    fs::remove_all(data_, ec);
    fs::create_directories(data_);
    ContentPath::SetRoot(content_);
    Folders::SetContentDir(content_);
    Folders::SetDataDir(data_);
    // What an input names should not reach the network.
    Network::ForceOffline(true);
}

void FuzzEngine::WriteContent(const std::string& relative, std::string_view bytes) {
    fs::path file = content_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

void FuzzEngine::Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0 / 60);
}

}  // namespace gh::fuzz
