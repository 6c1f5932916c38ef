// One headless frame of the story screen: three characters on the stage, a line typing out.
// The budget is a 60 Hz frame, 16.7 ms; the drawn variant adds the software drawing of the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "escape/scenario/WindowVO.h"
#include "story/views/TextAnimation.h"
#include "tests/story/support/StoryScreen.h"

namespace {

using namespace storytest;

std::string LongLine() {
    std::string line;
    for (int i = 0; i < 12; ++i) line += "港の灯りが一つずつ消えていく。";
    return line;
}

// Puts three speakers on the stage and leaves the third one's line typing.
void Stage(StoryScreen& s) {
    s.Start();
    s.Play({{"TEXT", "", "", "ミナト", "真顔", "誰かいるのか?"},
            {"TEXT", "", "", "アカリ", "微笑", "ここだよ。"},
            {"TEXT", "", "", "トウマ", "", LongLine()}});
    for (int i = 0; i < 2; ++i) {
        s.h.Step(1.0);
        s.TapScreen();
        s.TapScreen();
    }
    s.h.Step(0.5);
}

void StoryFrame(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    StoryScreen s;
    if (drawn) gh::Renderer::InitHeadless();
    Stage(s);
    const WindowVO line("トウマ", LongLine());
    int restarts = 0;
    for (auto _ : state) {
        gh::FrameLoop::RunFrame(1.0 / 60);
        if (drawn) gh::Renderer::DrawFrame();
        // Keep it typing: a finished line starts over.
        if (!s.window().IsTyping()) {
            state.PauseTiming();
            s.window().SetWindowVO(line);
            ++restarts;
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = restarts;
    if (drawn) gh::Renderer::Shutdown();
}

}  // namespace

BENCHMARK(StoryFrame)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMicrosecond);
