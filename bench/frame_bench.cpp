// One frame over N components. Ticking components run their Update each frame: the cost per
// component must stay flat as N grows. Idle components left the pass after their first frame, so
// a frame over them costs the same whatever N is; per component there is nothing to report.
#include <benchmark/benchmark.h>

#include <type_traits>

#include "engine/object/World.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/Harness.h"

namespace {
struct Idle : gh::Component {};
struct Ticking : gh::Component {
    int n = 0;
    void Update() override { ++n; }
};

template <class C>
void Frame(benchmark::State& state) {
    gh::test::Harness h;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) gh::GameObject::Create("o")->AddComponent<C>();
    h.Frames(2);  // Start and the first Update have run; idle components have left the pass
    for (auto _ : state) gh::FrameLoop::RunFrame(1.0 / 60);
    if constexpr (std::is_same_v<C, Ticking>)
        state.counters["ns_per_component"] =
            benchmark::Counter(static_cast<double>(n),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(Frame<Idle>)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame<Ticking>)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
