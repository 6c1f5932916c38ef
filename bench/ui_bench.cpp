// One headless frame of a busy screen: 500 pictures and 100 labels on the 1080 x 1920 software
// surface. With unchanged labels their pictures are reused; with every label changing each frame
// every label picture is made again. The counter textTexturesMade/frame tells which happened.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kImages = 500;
constexpr int kLabels = 100;

// The harness is declared first, so it exists before the constructor body creates any object and
// is destroyed after `labels`, whose pointers do not own the texts.
struct Screen {
    gh::test::Harness harness;
    std::vector<gh::Text*> labels;

    Screen() {
        std::vector<unsigned char> rgba(64 * 64 * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = 0x2E, rgba[i + 1] = 0x6F, rgba[i + 2] = 0x7E;
            // i / 4 is the pixel and % 64 its column, so columns 0 to 3 are clear: pixel 64 is
            // column 0 and gets alpha 0, pixel 260 is column 4 and gets 255.
            rgba[i + 3] = (i / 4) % 64 < 4 ? 0 : 255;  // an edge of transparent pixels
        }
        auto sprite = gh::Sprite::FromPixels("tile", 64, 64, rgba.data());
        auto* canvas = gh::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<gh::Canvas>();
        for (int i = 0; i < kImages; ++i) {
            auto* go = gh::GameObject::Create("Image" + std::to_string(i), canvas->transform(), true);
            auto* rt = static_cast<gh::RectTransform*>(go->transform());
            rt->sizeDelta = {96, 96};
            // 20 columns by 25 rows, closer together than the 96-unit size, so neighbours overlap.
            // Image 499 is column 19, row 24, at (470, 820).
            rt->localPosition = {static_cast<float>(i % 20) * 50 - 480, static_cast<float>(i / 20) * 70 - 860,
                                 0};
            go->AddComponent<gh::Image>()->sprite = sprite;
        }
        for (int i = 0; i < kLabels; ++i) {
            auto* go = gh::GameObject::Create("Label" + std::to_string(i), canvas->transform(), true);
            auto* rt = static_cast<gh::RectTransform*>(go->transform());
            rt->sizeDelta = {300, 60};
            // Three columns with gaps of 40 between them, in 34 rows; label 99 stands alone in the
            // last one at (-340, 915).
            rt->localPosition = {static_cast<float>(i % 3) * 340 - 340, static_cast<float>(i / 3) * 55 - 900,
                                 0};
            auto* text = go->AddComponent<gh::Text>();
            text->text = "灯台の鍵 No." + std::to_string(i);
            text->fontSize = 32;
            text->color = gh::Color::white();
            labels.push_back(text);
        }
        gh::Renderer::InitHeadless();
        gh::Renderer::DrawFrame();  // first pictures made outside the measurement
    }
};

// The renderer's count is a running total, so the caller reads it after Screen has drawn its first
// frame and only the loop's pictures remain: 1000 made over 10 frames reports 100.
void Report(benchmark::State& state, int64_t madeBefore) {
    double frames = static_cast<double>(state.iterations());
    state.counters["textTexturesMade/frame"] =
        static_cast<double>(gh::Renderer::stats().textTexturesMade - madeBefore) / frames;
}

void BM_FrameStaticLabels(benchmark::State& state) {
    Screen screen;
    int64_t before = gh::Renderer::stats().textTexturesMade;
    for (auto _ : state) gh::Renderer::DrawFrame();
    Report(state, before);
}
BENCHMARK(BM_FrameStaticLabels)->Unit(benchmark::kMillisecond);

void BM_FrameChangingLabels(benchmark::State& state) {
    Screen screen;
    int64_t before = gh::Renderer::stats().textTexturesMade;
    int frame = 0;
    for (auto _ : state) {
        // Counted up before use, so the first measured frame already differs from the text drawn
        // in the constructor, and no label repeats an earlier string.
        ++frame;
        // Building the 100 strings is inside the timed loop, so their small cost is part of this
        // benchmark's frame time.
        for (size_t i = 0; i < screen.labels.size(); ++i)
            screen.labels[i]->text = "灯台の鍵 No." + std::to_string(i) + " / " + std::to_string(frame);
        gh::Renderer::DrawFrame();
    }
    Report(state, before);
}
BENCHMARK(BM_FrameChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace
