// The out-game records: one change (written whole and flushed to disk) against a raw write and
// fsync of the same file bytes, timed in the same iterations; and the cost of one tick of the
// timed ticket recovery, with a full stock (the base follows the clock: a save each tick) and
// while a ticket is awaited (nothing to save).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "outgame/records/OutGameUserSaveDataStore.h"
#include "tests/outgame/OutGameFixture.h"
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

void BM_OutGameRecordChangeVsRawWrite(benchmark::State& state) {
    gh::test::Harness h;
    Orvo::OuteGame::OutGameUserSaveDataStore store;
    for (int i = 0; i < 20; ++i) store.AddPurchasedShopItem(i);  // a record that has been played a while
    double recordSeconds = 0, rawSeconds = 0;
    int money = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        store.SetMoney(++money);
        auto saved = Clock::now();
        state.PauseTiming();
        const std::string bytes = gh::Folders::ReadFile(gh::Prefs::FilePath());
        state.ResumeTiming();
        auto rawStart = Clock::now();
        RawWriteAndFsync(h.dataDir() / "raw.json", bytes);
        auto written = Clock::now();
        const double record = std::chrono::duration<double>(saved - start).count();
        recordSeconds += record;
        rawSeconds += std::chrono::duration<double>(written - rawStart).count();
        state.SetIterationTime(record);
    }
    state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = recordSeconds / rawSeconds;
}
BENCHMARK(BM_OutGameRecordChangeVsRawWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RecoveryTick(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    gh::test::Harness h;
    outgametest::WriteTables(h);
    const double now = 1798160400;
    outgametest::StoreProgress(0, full ? 5 : 3, 1, now - 3600);
    outgametest::LoadControllers(h);
    outgametest::SetTrustedNow(now);
    auto* controller = outgametest::EscapeOut();
    double second = 0;
    for (auto _ : state) {
        state.PauseTiming();
        outgametest::SetTrustedNow(now + ++second);  // a tick comes a second after the last
        state.ResumeTiming();
        controller->RecoverTicketTick();
    }
    state.SetLabel(full ? "full stock: the base is saved" : "a ticket awaited: nothing saved");
}
BENCHMARK(BM_RecoveryTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
