// The escape logic's hot paths: the once-a-second update pass over a room's events (its cost per
// event must not grow with the room), and one change of the progress store against the bare
// durable write of the same bytes that it ends in.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "escape/events/ExcuteGameEventUseCase.h"
#include "escape/events/GameEvent.h"
#include "escape/events/GameEventExecutorUseCase.h"
#include "escape/items/ItemSelectUseCase.h"
#include "escape/progress/EscapeGameUserDataStore.h"
#include "tests/support/Harness.h"

using namespace Orvo::EscapeFramework;

namespace {

// A room of `events` update events, each guarded by two flag restrictions over a record of
// `flags` flags; every tenth passes and acts (shows its own, already shown, object). The flags
// named are spread over the record whatever the room's size, so rooms differ only in their event
// count, and records only in their flag count.
void BM_UpdatePass(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const int flags = static_cast<int>(state.range(1));
    gh::test::Harness h;
    auto store = std::make_shared<EscapeGameUserDataStore>();
    for (int i = 0; i < flags; ++i) store->UserVO().SetEventFlag({"flag" + std::to_string(i), i % 2 == 0});
    auto selection =
        std::make_shared<ItemSelectUseCase>([] { return static_cast<IItemWindowView*>(nullptr); });
    auto executor = std::make_shared<GameEventExecutorUseCase>(
        store, nullptr, nullptr, nullptr, selection, nullptr, nullptr, gh::TemplateRef<INewAdvView>{});
    auto useCase = std::make_shared<ExcuteGameEventUseCase>(nullptr, executor, selection);

    auto* root = gh::GameObject::Create("Room");
    for (int i = 0; i < events; ++i) {
        auto* e = gh::GameObject::Create("Event", root->transform())->AddComponent<GameEvent>();
        e->EventType = EventType::表示ー非表示イベント;
        e->EventExecuteTiming = EventExecuteTiming::Update実行;
        e->UseEventFlagRestrictedSetting = true;
        const int first = static_cast<int>(static_cast<int64_t>(i) * 37 % flags);
        const int second = static_cast<int>(static_cast<int64_t>(i) * 13 % (flags / 2)) * 2;
        e->EventFlagIGnitions = {{"flag" + std::to_string(first), EventFlag::ON},
                                 {"flag" + std::to_string(second), EventFlag::ON}};
        // Flags with even numbers are on: the first entry passes for every tenth event only.
        if (i % 10) e->EventFlagIGnitions[0].EventFlag = first % 2 ? EventFlag::ON : EventFlag::OFF;
    }
    useCase->SetSceneEvents();
    for (auto _ : state) useCase->ExcuteUpdateEvent();
    state.counters["events"] = events;
    state.counters["flags"] = flags;
    state.counters["per_event"] =
        benchmark::Counter(static_cast<double>(events),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Both axes: the room's event count at 50 flags, and the record's flag count at 1000 events.
BENCHMARK(BM_UpdatePass)
    ->Args({10, 50})
    ->Args({1000, 50})
    ->Args({10000, 50})
    ->Args({100000, 50})
    ->Args({1000, 200})
    ->Args({1000, 1000})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMicrosecond);

// The same room of 1000 update events read against a record of 50 flags and one of 1000, timed
// in alternating passes: the ratio is the per-event cost at 1000 flags to that at 50. The flags
// the room names sit spread over each record, between flags it never names.
void BM_UpdatePassFlagRatio(benchmark::State& state) {
    constexpr int kEvents = 1000, kNamed = 50;
    gh::test::Harness h;
    auto selection =
        std::make_shared<ItemSelectUseCase>([] { return static_cast<IItemWindowView*>(nullptr); });
    auto useCaseOver = [&](int flags) {
        auto store = std::make_shared<EscapeGameUserDataStore>();
        const int every = flags / kNamed;
        for (int i = 0; i < flags; ++i) {
            bool named = i % every == 0;
            int k = i / every;
            store->UserVO().SetEventFlag(
                {named ? "flag" + std::to_string(k) : "other" + std::to_string(i), named && k % 2 == 0});
        }
        auto executor = std::make_shared<GameEventExecutorUseCase>(
            store, nullptr, nullptr, nullptr, selection, nullptr, nullptr, gh::TemplateRef<INewAdvView>{});
        return std::make_shared<ExcuteGameEventUseCase>(nullptr, executor, selection);
    };
    auto* root = gh::GameObject::Create("Room");
    for (int i = 0; i < kEvents; ++i) {
        auto* e = gh::GameObject::Create("Event", root->transform())->AddComponent<GameEvent>();
        e->EventType = EventType::表示ー非表示イベント;
        e->EventExecuteTiming = EventExecuteTiming::Update実行;
        e->UseEventFlagRestrictedSetting = true;
        const int first = i * 37 % kNamed, second = i * 13 % (kNamed / 2) * 2;
        e->EventFlagIGnitions = {{"flag" + std::to_string(first), EventFlag::ON},
                                 {"flag" + std::to_string(second), EventFlag::ON}};
        if (i % 10) e->EventFlagIGnitions[0].EventFlag = first % 2 ? EventFlag::ON : EventFlag::OFF;
    }
    auto few = useCaseOver(50), many = useCaseOver(1000);
    few->SetSceneEvents();
    many->SetSceneEvents();
    double fewSeconds = 0, manySeconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        few->ExcuteUpdateEvent();
        auto t1 = std::chrono::steady_clock::now();
        many->ExcuteUpdateEvent();
        auto t2 = std::chrono::steady_clock::now();
        fewSeconds += std::chrono::duration<double>(t1 - t0).count();
        manySeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["ns_per_event_50_flags"] = fewSeconds * 1e9 / (passes * kEvents);
    state.counters["ns_per_event_1000_flags"] = manySeconds * 1e9 / (passes * kEvents);
    state.counters["ratio_1000_to_50"] = manySeconds / fewSeconds;
}
BENCHMARK(BM_UpdatePassFlagRatio)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A full record: 200 items, 200 flags, 200 counters.
std::shared_ptr<EscapeGameUserDataStore> FullStore() {
    auto store = std::make_shared<EscapeGameUserDataStore>();
    for (int i = 0; i < 200; ++i) {
        store->UserVO().AddItem("アイテム" + std::to_string(i));
        store->UserVO().SetEventFlag({"フラグ" + std::to_string(i), i % 3 == 0});
        store->UserVO().SetEventCount("カウント" + std::to_string(i), i * 7);
    }
    return store;
}

// One change through the store: the whole record serialised, stored and flushed to disk.
void BM_StoreChange(benchmark::State& state) {
    gh::test::Harness h;
    auto store = FullStore();
    bool on = false;
    for (auto _ : state) store->SetEventFlag({"フラグ100", on = !on});
    state.counters["bytes"] = static_cast<double>(gh::Folders::ReadFile(gh::Prefs::FilePath()).size());
}
BENCHMARK(BM_StoreChange)->Unit(benchmark::kMicrosecond);

// The same bytes the store leaves in the prefs file, written and flushed with nothing around it.
void BM_RawWriteAndFlush(benchmark::State& state) {
    gh::test::Harness h;
    auto store = FullStore();
    store->SetEventFlag({"フラグ100", true});
    const std::string bytes = gh::Folders::ReadFile(gh::Prefs::FilePath());
    const std::string path = (h.dataDir() / "raw.json").string();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0)
            state.SkipWithError("raw write failed");
        if (fd >= 0) ::close(fd);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RawWriteAndFlush)->Unit(benchmark::kMicrosecond);

// The same bytes through the prefs file's own discipline (temporary file, flush, rename, flush the
// folder), which is what the store's change pays for durability.
void BM_AtomicWriteAndFlush(benchmark::State& state) {
    gh::test::Harness h;
    auto store = FullStore();
    store->SetEventFlag({"フラグ100", true});
    const std::string bytes = gh::Folders::ReadFile(gh::Prefs::FilePath());
    for (auto _ : state) gh::Folders::WriteFileAtomic(h.dataDir() / "atomic.json", bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_AtomicWriteAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
