// The escape logic's hot paths: the once-a-second update pass over a room's events (its cost per
// event must not grow with the room), whole frames of such a room and its load from the scene
// file, the re-import of a large item catalogue, and one change of the progress store against the
// bare durable write of the same bytes that it ends in.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "escape/events/ExcuteGameEventUseCase.h"
#include "escape/events/GameEvent.h"
#include "escape/events/GameEventExecutorUseCase.h"
#include "escape/items/ItemDataStore.h"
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

// A room scene file of `events` update events as the room bench above builds them, each with the
// picture and the button an event carries, under a canvas with a fading group as the game's rooms
// have: every tenth passes its flag restrictions over a record of 50 flags.
std::string RoomScene(int events) {
    constexpr int kFlags = 50;
    std::string text = R"({"objects": [{"name": "Canvas", "rect": {"size": [1080, 1920]},
        "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}],
        "children": [{"name": "Room", "rect": {}, "children": [)";
    for (int i = 0; i < events; ++i) {
        const int first = static_cast<int>(static_cast<int64_t>(i) * 37 % kFlags);
        const int second = static_cast<int>(static_cast<int64_t>(i) * 13 % (kFlags / 2)) * 2;
        const bool firstOn = i % 10 == 0 || first % 2 == 1;
        text += std::string(i ? "," : "") + R"({"name": "Event)" + std::to_string(i) +
                R"(", "rect": {"size": [80, 80]}, "components": [{"type": "Image"}, {"type": "GameEvent",
            "EventType": "表示ー非表示イベント", "EventExecuteTiming": "Update実行",
            "UseEventFlagRestrictedSetting": true, "EventFlagIGnitions": [{"EventType": "flag)" +
                std::to_string(first) + R"(", "EventFlag": ")" + (firstOn ? "ON" : "OFF") +
                R"("}, {"EventType": "flag)" + std::to_string(second) + R"(", "EventFlag": "ON"}]}]})";
    }
    return text + "]}]}]}";
}

std::shared_ptr<ExcuteGameEventUseCase> RoomUseCase() {
    auto store = std::make_shared<EscapeGameUserDataStore>();
    for (int i = 0; i < 50; ++i) store->UserVO().SetEventFlag({"flag" + std::to_string(i), i % 2 == 0});
    auto selection =
        std::make_shared<ItemSelectUseCase>([] { return static_cast<IItemWindowView*>(nullptr); });
    auto executor = std::make_shared<GameEventExecutorUseCase>(
        store, nullptr, nullptr, nullptr, selection, nullptr, nullptr, gh::TemplateRef<INewAdvView>{});
    auto useCase = std::make_shared<ExcuteGameEventUseCase>(nullptr, executor, selection);
    useCase->SetSceneEvents();
    return useCase;
}

// Whole frames of a room of `events` events loaded from its scene file, its update pass run once
// a second (every 60th frame) as the escape controller runs it: the mean frame against the 16.7 ms
// a 60 Hz display allows, and the worst frame.
void BM_RoomFrame(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    gh::test::Harness h;
    h.Write("scenes/Room.json", RoomScene(events));
    h.Load("Room");
    auto useCase = RoomUseCase();
    h.Frames(2);
    int frame = 0;
    double worst = 0, total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (frame++ % 60 == 0) useCase->ExcuteUpdateEvent();
        gh::FrameLoop::RunFrame(1.0 / 60);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, ms);
        total += ms;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["events"] = events;
    state.counters["ms_per_frame"] = total / static_cast<double>(state.iterations());
    state.counters["ms_worst_frame"] = worst;
    state.counters["percent_of_16.7ms"] =
        100 * total / static_cast<double>(state.iterations()) / (1000.0 / 60);
}
BENCHMARK(BM_RoomFrame)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The load of such a room from its scene file (read, built and woken, with one frame so every
// event has started), the previous room unloaded untimed.
void BM_RoomLoad(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    gh::test::Harness h;
    h.Write("scenes/Room.json", RoomScene(events));
    h.Write("scenes/Empty.json", R"({"objects": []})");
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        h.Load("Room");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        h.Load("Empty");
    }
    state.counters["events"] = events;
}
BENCHMARK(BM_RoomLoad)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The item sheet's rows of a catalogue of `rows` items, every fifth made from two earlier ones.
std::vector<std::string> ItemRows(int rows) {
    std::vector<std::string> out;
    out.reserve(rows);
    for (int id = 1; id <= rows; ++id) {
        const bool made = id % 5 == 0;
        out.push_back(R"({"id": )" + std::to_string(id) + R"(, "itemName": "アイテム)" + std::to_string(id) +
                      R"(", "itemDescription": "説明", "合成1": )" + std::to_string(made ? id - 1 : 0) +
                      R"(, "合成2": )" + std::to_string(made ? id - 3 : 0) + "}");
    }
    return out;
}

// Importing a sheet of 30 000 rows into a small catalogue (the sample's size, 30 items) and over
// a catalogue of the same 30 000 items, each with its picture, timed in alternating imports: the
// ratio is the second's cost to the first's.
void BM_ItemReimport(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const auto sheet = ItemRows(rows), small = ItemRows(30);
    auto picture = gh::Sprite::Make("picture", {1, 1});
    double intoSmall = 0, overSame = 0;
    for (auto _ : state) {
        ItemDataStore a, b;
        a.ImportRows(small);
        b.ImportRows(sheet);
        for (auto* store : {&a, &b})
            for (auto& item : store->items) item.SetSprite(picture);
        auto t0 = std::chrono::steady_clock::now();
        a.ImportRows(sheet);
        auto t1 = std::chrono::steady_clock::now();
        b.ImportRows(sheet);
        auto t2 = std::chrono::steady_clock::now();
        intoSmall += std::chrono::duration<double>(t1 - t0).count();
        overSame += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        if (b.items.size() != static_cast<size_t>(rows) || !b.items.back().Sprite())
            state.SkipWithError("the import lost rows or pictures");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_into_small"] = intoSmall * 1000 / n;
    state.counters["ms_over_same_size"] = overSame * 1000 / n;
    state.counters["ratio_same_to_small"] = overSame / intoSmall;
}
BENCHMARK(BM_ItemReimport)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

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
