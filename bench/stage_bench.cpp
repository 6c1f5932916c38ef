// One frame of the sample game's first room, the item window holding 30 items, measured against
// the 16.7 ms a 60 Hz display allows: the frame loop alone, and with the headless drawing of the
// whole 1080 x 1920 screen in software (also of the title screen).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/CanvasPainter.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "escape/controller/EscapeGameController.h"
#include "escape/progress/EscapeGameUserDataStore.h"
#include "escape/view/ItemWindowView.h"
#include "story/ui/MobilePostProcessing.h"
#include "tests/support/Harness.h"

namespace {

using Orvo::EscapeFramework::EscapeGameController;
using Orvo::EscapeFramework::ItemWindowView;

constexpr double kBudgetSeconds = 1.0 / 60;
constexpr int kHeldItems = 30;

// The warehouse after the splash, its arrival message already read, with 30 items in the window.
void OpenRoom(gh::test::Harness& h) {
    h.Load("Splash");
    h.Step(1.6);
    auto* controller = h.Find<EscapeGameController>();
    if (!controller) throw std::runtime_error("the splash made no escape controller");
    controller->Repository()->escapeGameUserDataStore->SetEventFlag({"倉庫で目覚めた", true});
    const char* names[] = {"ロープ", "フック", "フック付きロープ", "古いメモ", "油差し", "マッチ"};
    for (int i = 0; i < kHeldItems; ++i) controller->GetItem(names[i % 6]);
    gh::SceneManager::LoadNow("1_1_Quest");
    h.Step(1.2);  // the scene-load pass and an update pass have filled the window
    auto* window = dynamic_cast<ItemWindowView*>(controller->ItemWindowView());
    if (!window || window->Cells().size() != kHeldItems)
        throw std::runtime_error("the window lacks its 30 cells");
}

// Wall time per frame, and the part of the 60 Hz budget it takes (in percent).
void Report(benchmark::State& state, std::chrono::steady_clock::duration spent) {
    double ms =
        std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = ms;
    state.counters["percent_of_16.7ms"] = 100 * ms / (kBudgetSeconds * 1000);
}

void StageFrame(benchmark::State& state) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    OpenRoom(h);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) gh::FrameLoop::RunFrame(kBudgetSeconds);
    Report(state, std::chrono::steady_clock::now() - start);
}

// The title after the splash, its beam sweeping, its button breathing and its stars twinkling.
void OpenTitle(gh::test::Harness& h) {
    h.Load("Splash");
    h.Step(1.6);
}

// The same under the full blur and glow of its post-processing (as when a dialog opens over it).
void OpenTitleBlurred(gh::test::Harness& h) {
    OpenTitle(h);
    auto* effects = h.Find<MobilePostProcessing>();
    if (!effects) throw std::runtime_error("the title has no post-processing");
    effects->BlurAmount = effects->BloomAmount = 1;
}

// A whole frame drawn headless, the pictures decoded beforehand as on a real run's first frame:
// the painter drawing on the screen itself (range 1) or the same drawing left to SDL's renderer
// (range 0), the reference it is measured against in the same run.
void FrameDrawn(benchmark::State& state, void (*open)(gh::test::Harness&)) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    if (!gh::Renderer::InitHeadless()) {
        state.SkipWithError("no headless drawing");
        return;
    }
    gh::CanvasPainter::SetOwnDrawing(state.range(0) != 0);
    open(h);
    gh::Renderer::DrawFrame();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        gh::FrameLoop::RunFrame(kBudgetSeconds);
        gh::Renderer::DrawFrame();
    }
    Report(state, std::chrono::steady_clock::now() - start);
    gh::Renderer::Shutdown();
    gh::CanvasPainter::SetOwnDrawing(true);
}

// A screenshot of the room as a play script takes it: the frame drawn and written as a PNG.
void StageScreenshot(benchmark::State& state) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    if (!gh::Renderer::InitHeadless()) {
        state.SkipWithError("no headless drawing");
        return;
    }
    OpenRoom(h);
    const auto file = h.dataDir() / "shot.png";
    for (auto _ : state)
        if (!gh::Renderer::SaveScreenshot(file)) state.SkipWithError("the screenshot failed");
    gh::Renderer::Shutdown();
}

// Resident memory now, in MiB.
double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Ten rounds of warehouse -> lighthouse -> warehouse, each room drawn: the memory after the
// last round against that after the first (a room's pictures leave with it). Headless, or in a
// 540 x 960 window drawing every frame.
void RoomChangesMemory(benchmark::State& state, bool window) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    if (window ? !gh::Renderer::InitWindow(540, 960, "bench") : !gh::Renderer::InitHeadless()) {
        state.SkipWithError(window ? "no window" : "no headless drawing");
        return;
    }
    if (window) gh::Renderer::AttachToFrameLoop();
    OpenRoom(h);
    double first = 0, last = 0;
    for (auto _ : state) {
        for (int round = 0; round < 10; ++round) {
            for (const char* room : {"1_1_Lighthouse", "1_1_Quest"}) {
                gh::SceneManager::LoadNow(room);
                h.Step(0.5);
                if (!window) gh::Renderer::DrawFrame();
            }
            (round == 0 ? first : last) = ResidentMiB();
        }
    }
    state.counters["MiB_after_round_1"] = first;
    state.counters["MiB_after_round_10"] = last;
    state.counters["growth_MiB"] = last - first;
    gh::Renderer::Shutdown();
}

}  // namespace

BENCHMARK(StageScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomChangesMemory, headless, false)->Iterations(1)->Unit(benchmark::kMillisecond);
// In a window only where there is a display (scripts/bench starts a virtual one).
const bool kWindowRegistered =
    std::getenv("DISPLAY") &&
    benchmark::RegisterBenchmark("RoomChangesMemory/window", RoomChangesMemory, true)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(StageFrame)->Unit(benchmark::kMillisecond);
// Run with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true to interleave
// the two ways of drawing.
BENCHMARK_CAPTURE(FrameDrawn, room, OpenRoom)->ArgName("own")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameDrawn, title, OpenTitle)
    ->ArgName("own")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameDrawn, title_blurred, OpenTitleBlurred)
    ->ArgName("own")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
