// Destroying N objects must cost in proportion to N: a wide tree (N children of one parent, each
// with a component still waiting for its Start) and a scene of N root objects unloaded at once.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/object/World.h"
#include "tests/support/Harness.h"

namespace {

// No frame is stepped between creating and destroying the objects, so each instance goes while its
// Start is still pending.
struct Waiting : gh::Component {};

// Times one call of `f` by wall clock; whatever the caller builds beforehand stays out of the
// figure.
template <class F>
double Seconds(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `seconds` is the sum over all iterations: 0.002 s over 2 iterations of 1000 objects gives 1000
// ns each. Cost in proportion to N shows as a figure that stays level from 1000 to 100000.
void Report(benchmark::State& state, double seconds) {
    state.counters["ns_per_object"] =
        seconds * 1e9 / (static_cast<double>(state.iterations()) * state.range(0));
}

void BM_DestroyWideTree(benchmark::State& state) {
    gh::test::Harness h;
    const int n = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) {
        auto* root = gh::GameObject::Create("Root");
        for (int i = 0; i < n; ++i) gh::GameObject::Create("o", root->transform())->AddComponent<Waiting>();
        double s = Seconds([&] { gh::World::Get().DestroyImmediate(root); });
        // UseManualTime makes this the iteration's time, so building the tree is not counted.
        state.SetIterationTime(s);
        total += s;
    }
    Report(state, total);
}
BENCHMARK(BM_DestroyWideTree)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_UnloadSceneOfRoots(benchmark::State& state) {
    gh::test::Harness h;
    const int n = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) {
        gh::World& world = gh::World::Get();
        // Unloading uses up the scene, so each iteration builds its own.
        gh::Scene* scene = world.CreateScene("Wide");
        for (int i = 0; i < n; ++i)
            world.CreateObject("o", nullptr, scene, false, false)->AddComponent<Waiting>();
        double s = Seconds([&] { world.UnloadScene(scene); });
        state.SetIterationTime(s);
        total += s;
    }
    Report(state, total);
}
BENCHMARK(BM_UnloadSceneOfRoots)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
