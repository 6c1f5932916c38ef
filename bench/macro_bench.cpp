// Parsing a macro of 10 000 cuts against the least any reader of it does with the same text:
// cutting it into lines and each line into words. The ratio counter compares them, measured
// interleaved in the same run. Then the runner's cost of one cut on the sample story screen,
// headless: the controller hands the cut over and one frame runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/FrameLoop.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "macro_story/runner/ADVGameController.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kCuts = 10000;

// Cuts shaped like the sample's: a character with costume and face, a name, a line; every few
// cuts a background, music, a sound, a comment, a tag or a choice.
std::string MakeMacro(int cuts) {
    const char* faces[] = {"真顔", "笑顔", "驚き", "微笑"};
    std::string macro = "; ベンチマーク用のマクロ\n\n";
    for (int i = 0; i < cuts; ++i) {
        const bool akari = i % 2 == 0;
        if (i % 50 == 0) macro += "[bg file=warehouse]\n[bgm file=bgm/lighthouse]\n";
        if (i % 7 == 0) macro += "[se file=se/bell]\n";
        if (i % 11 == 0) macro += "; 注釈の行\n";
        if (i % 25 == 0) macro += "[seltag target=tag" + std::to_string(i) + "]\n";
        if (i % 100 == 99)
            macro +=
                "[select value=どうする？]\n[seladd text=はい target=a]\n[seladd text=いいえ target=b]\n";
        macro += std::string("[") + (akari ? "アカリ" : "ミナト") + (i < 2 ? " 出 time=400" : "") +
                 " 通常服 " + faces[i % 4] + "]\n";
        macro += std::string("【") + (akari ? "アカリ" : "ミナト") + "】\n";
        macro += "港の灯りがひとつ、またひとつと消えていく。" + std::to_string(i) + "\n\n";
    }
    return macro;
}

const std::string& Macro() {
    static const std::string macro = MakeMacro(kCuts);
    return macro;
}

// Lines at LF, words at spaces, each a text of its own.
std::vector<std::vector<std::string>> Split(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    for (;;) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        std::vector<std::string> words;
        for (;;) {
            const size_t space = line.find(' ');
            words.emplace_back(line.substr(0, space));
            if (space == std::string_view::npos) break;
            line.remove_prefix(space + 1);
        }
        lines.push_back(std::move(words));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

template <class F>
double Seconds(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MacroParse(benchmark::State& state) {
    const std::string& macro = Macro();
    double parseSeconds = 0, splitSeconds = 0;
    for (auto _ : state) {
        const double parse = Seconds([&] {
            benchmark::DoNotOptimize(Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil(macro).Deserialize());
        });
        state.SetIterationTime(parse);
        parseSeconds += parse;
        splitSeconds += Seconds([&] { benchmark::DoNotOptimize(Split(macro)); });
    }
    state.SetItemsProcessed(state.iterations() * kCuts);
    state.counters["cuts_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCuts / parseSeconds);
    state.counters["ratio_to_split"] = parseSeconds / splitSeconds;
}
BENCHMARK(BM_MacroParse)->UseManualTime()->Unit(benchmark::kMillisecond);

// One cut on the sample's macro screen: its items of work (window, stage, sound, background)
// and the frame that follows; with cut=0 the frame alone, the base to subtract. A macro of its
// own cuts, started over when it runs out.
void BM_MacroCut(benchmark::State& state) {
    const bool cut = state.range(0) != 0;
    gh::test::Harness h(gh::test::Harness::SampleContent());
    h.Load("Splash");
    h.Step(1.6);
    h.Load("1_1_Quest");
    h.Step(0.1);
    auto* controller = h.Find<Orvo::ADVGame::ADVGameController>();
    const std::string macro = MakeMacro(400);
    auto start = [&] {
        controller->StartADV(macro, [] {});
        h.Step(0.7);
    };
    start();
    for (auto _ : state) {
        if (controller->CurrentScenarioCutCount() + 1 >= controller->aDVCutCount()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        if (cut) controller->Next("");
        gh::FrameLoop::RunFrame(1.0 / 60);
    }
}
BENCHMARK(BM_MacroCut)->Arg(0)->Arg(1)->ArgName("cut")->Unit(benchmark::kMicrosecond);

}  // namespace
