// Saving preferences against the floor set by the disk: one raw write and fsync of the same bytes,
// timed in the same iterations so both see the same disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void RawWriteAndFsync(const fs::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) ::fsync(fd);
    ::close(fd);
}

void BM_PrefsSaveVsRawWrite(benchmark::State& state) {
    std::random_device random;
    fs::path folder = fs::temp_directory_path() / ("gh-prefs-bench-" + std::to_string(random()));
    gh::StaticResets::RunAll();
    gh::Folders::SetDataDir(folder);

    const size_t size = static_cast<size_t>(state.range(0));
    const std::string values[] = {std::string(size, 'a'), std::string(size, 'b')};
    // What prefs.json holds for each value.
    const std::string files[] = {"{\"value\":\"" + values[0] + "\"}\n",
                                 "{\"value\":\"" + values[1] + "\"}\n"};

    double prefsSeconds = 0, rawSeconds = 0;
    size_t round = 0;
    for (auto _ : state) {
        size_t which = round++ % 2;
        auto start = Clock::now();
        gh::Prefs::SetString("value", values[which]);
        gh::Prefs::Save();
        auto saved = Clock::now();
        RawWriteAndFsync(folder / "raw.json", files[which]);
        auto written = Clock::now();

        double prefs = std::chrono::duration<double>(saved - start).count();
        prefsSeconds += prefs;
        rawSeconds += std::chrono::duration<double>(written - saved).count();
        state.SetIterationTime(prefs);
    }
    state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(round);
    state.counters["ratio"] = prefsSeconds / rawSeconds;

    gh::StaticResets::RunAll();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_PrefsSaveVsRawWrite)
    ->Arg(2 * 1024)
    ->Arg(200 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
