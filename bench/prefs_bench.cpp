// Saving preferences against the floor set by the disk: one raw write and fsync of the same bytes
// (the store's JSON text) into a file made anew, timed in the same iterations so both see the
// same disk. The ratio counter is the store's time over the raw write's; the save benchmark also
// times the bytes written over an existing file and flushed (write + fdatasync), the least any
// durable save can cost, as overwrite_ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "escape/progress/EscapeGameUserDataStore.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void RawWriteAndFsync(const fs::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) ::fsync(fd);
    ::close(fd);
}

// The JSON text of the stored file, without the blanks a slot file pads it with.
std::string StoredText() {
    std::string bytes = gh::Folders::ReadFile(gh::Prefs::FilePath());
    bytes.erase(bytes.find_last_not_of(" \t\r\n") + 1);
    return bytes + "\n";
}

// The same bytes over the start of an existing file of at least their size.
void OverwriteAndFdatasync(int fd, const std::string& bytes) {
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) ::fdatasync(fd);
}

struct Timing {
    double store = 0, raw = 0, overwrite = 0;
    size_t rounds = 0;
    void Report(benchmark::State& state, size_t bytes) const {
        state.counters["store_us"] = store * 1e6 / static_cast<double>(rounds);
        state.counters["raw_us"] = raw * 1e6 / static_cast<double>(rounds);
        state.counters["ratio"] = store / raw;
        state.counters["bytes"] = static_cast<double>(bytes);
        if (overwrite > 0) {
            state.counters["overwrite_us"] = overwrite * 1e6 / static_cast<double>(rounds);
            state.counters["overwrite_ratio"] = store / overwrite;
        }
    }
};

// One key of `size` bytes changed and saved.
void BM_PrefsSaveVsRawWrite(benchmark::State& state) {
    std::random_device random;
    fs::path folder = fs::temp_directory_path() / ("gh-prefs-bench-" + std::to_string(random()));
    gh::StaticResets::RunAll();
    gh::Folders::SetDataDir(folder);

    const size_t size = static_cast<size_t>(state.range(0));
    const std::string values[] = {std::string(size, 'a'), std::string(size, 'b')};
    // What the store's JSON text is for each value.
    const std::string files[] = {"{\"value\":\"" + values[0] + "\"}\n",
                                 "{\"value\":\"" + values[1] + "\"}\n"};

    fs::create_directories(folder);
    const fs::path existing = folder / "existing.json";
    RawWriteAndFsync(existing, files[0]);
    int fd = ::open(existing.c_str(), O_WRONLY | O_CLOEXEC);

    Timing t;
    for (auto _ : state) {
        size_t which = t.rounds++ % 2;
        auto start = Clock::now();
        gh::Prefs::SetString("value", values[which]);
        gh::Prefs::Save();
        auto saved = Clock::now();
        RawWriteAndFsync(folder / "raw.json", files[which]);
        auto written = Clock::now();
        OverwriteAndFdatasync(fd, files[which]);
        auto overwritten = Clock::now();

        double prefs = std::chrono::duration<double>(saved - start).count();
        t.store += prefs;
        t.raw += std::chrono::duration<double>(written - saved).count();
        t.overwrite += std::chrono::duration<double>(overwritten - written).count();
        state.SetIterationTime(prefs);
    }
    t.Report(state, files[0].size());
    ::close(fd);

    gh::StaticResets::RunAll();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_PrefsSaveVsRawWrite)
    ->Arg(2 * 1024)
    ->Arg(27 * 1024)
    ->Arg(200 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One change of a full room record (200 items, flags and counters): the record written out,
// stored and flushed, against the raw write of the store's text after that change.
void BM_RoomRecordChangeVsRawWrite(benchmark::State& state) {
    gh::test::Harness h;
    auto store = std::make_shared<Orvo::EscapeFramework::EscapeGameUserDataStore>();
    for (int i = 0; i < 200; ++i) {
        store->UserVO().AddItem("アイテム" + std::to_string(i));
        store->UserVO().SetEventFlag({"フラグ" + std::to_string(i), i % 3 == 0});
        store->UserVO().SetEventCount("カウント" + std::to_string(i), i * 7);
    }
    std::string texts[2];
    for (int i = 0; i < 2; ++i) {
        store->SetEventFlag({"フラグ100", i == 0});
        texts[i] = StoredText();
    }
    Timing t;
    for (auto _ : state) {
        size_t which = t.rounds++ % 2;
        auto start = Clock::now();
        store->SetEventFlag({"フラグ100", which == 0});
        auto saved = Clock::now();
        RawWriteAndFsync(h.dataDir() / "raw.json", texts[which]);
        auto written = Clock::now();
        double change = std::chrono::duration<double>(saved - start).count();
        t.store += change;
        t.raw += std::chrono::duration<double>(written - saved).count();
        state.SetIterationTime(change);
    }
    t.Report(state, texts[0].size());
}
BENCHMARK(BM_RoomRecordChangeVsRawWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
