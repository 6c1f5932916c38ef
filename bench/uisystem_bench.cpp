// The interface's lookups: one label's text against a string table of 2 000 rows (converting the
// whole table at each lookup, as a table read anew would, against rows converted once per table
// text), and one picture fetched by name from 20 packages of 400 to 40 000 pictures in all.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "data/import/CSVParser.h"
#include "data/packages/OrvoMediaPackDataStore.h"
#include "data/strings/StringDataStore.h"
#include "data/strings/StringUseCase.h"
#include "tests/data/uisystem/PackageFixture.h"
#include "tests/support/Harness.h"

namespace {

using namespace Orvo::UISystem;

std::string Table(int rows) {
    std::string csv = "japaneseText,englishText,chineseText\r\n";
    for (int r = 0; r < rows; ++r)
        csv += "港の灯り" + std::to_string(r) + ",Harbour light " + std::to_string(r) + ",港口的灯" +
               std::to_string(r) + "\r\n";
    return csv;
}

// A store over the 2 000-row table, showing English.
void FillStore(StringDataStore& store) {
    store.stringCSV = std::make_shared<gh::TextAsset>();
    store.stringCSV->text = Table(2000);
    store.selectedLanguage = Language::ENGLISH;
}

// Both ways interleaved in one run: the ratio counter is the converting lookup's time over the
// kept rows' lookup.
void BM_LabelLookup2000Rows(benchmark::State& state) {
    gh::test::Harness h;
    StringDataStore store;
    FillStore(store);
    StringUseCase strings(&store);
    const std::string key = "港の灯り1999";  // the last row: the whole table is searched
    using Clock = std::chrono::steady_clock;
    Clock::duration converting{}, kept{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto rows = CSVParser::GetTeargetTypeDataFromLocalCSV<StringRowVO>(store.stringCSV->text);
        for (const auto& row : rows)
            if (row.japaneseText == key) {
                benchmark::DoNotOptimize(row.GetTextFromLanguage(Language::ENGLISH));
                break;
            }
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(strings.GetSelectedLanguageTextFromJapaneseKeyText(key));
        auto t2 = Clock::now();
        converting += t1 - t0;
        kept += t2 - t1;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["converting_us"] = std::chrono::duration<double, std::micro>(converting).count() / n;
    state.counters["kept_us"] = std::chrono::duration<double, std::micro>(kept).count() / n;
    state.counters["ratio"] = static_cast<double>(converting.count()) / static_cast<double>(kept.count());
}
BENCHMARK(BM_LabelLookup2000Rows);

// 20 packages holding `pictures` pictures in all (one small PNG each), in the bench's data folder.
void WritePackages(gh::test::Harness& h, int pictures) {
    const std::string png = packagetest::SquarePng(0x2E6F7E, 4);
    const int perPackage = pictures / 20;
    for (int p = 0; p < 20; ++p) {
        std::map<std::string, std::string> entries;
        for (int a = 0; a < perPackage; ++a)
            entries["images/pack" + std::to_string(p) + "/asset" + std::to_string(p * perPackage + a) +
                    ".png"] = png;
        packagetest::WritePackage(h.dataDir() / "packs" / ("pack" + std::to_string(p) + ".ghpack"), entries);
    }
}

// One picture fetched by name (found, read and decoded) from the last package, with 400, 4 000 and
// 40 000 pictures loaded: the cost should not grow with them.
void BM_PictureFromPackages(benchmark::State& state) {
    gh::test::Harness h;
    const int pictures = static_cast<int>(state.range(0));
    WritePackages(h, pictures);
    OrvoMediaPackDataStore store("packs");
    const std::string last = "asset" + std::to_string(pictures - 1);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetSpriteFromMediaPack(last));
}
BENCHMARK(BM_PictureFromPackages)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMicrosecond);

// Whether a picture is held, by its name without extension.
void BM_PictureHeldInPackages(benchmark::State& state) {
    gh::test::Harness h;
    const int pictures = static_cast<int>(state.range(0));
    WritePackages(h, pictures);
    OrvoMediaPackDataStore store("packs");
    const std::string last = "asset" + std::to_string(pictures - 1);
    for (auto _ : state) benchmark::DoNotOptimize(store.ExistAssetInCashe(last));
}
BENCHMARK(BM_PictureHeldInPackages)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The kept rows' lookup on its own, warm.
void BM_LabelLookup2000RowsKeptOnly(benchmark::State& state) {
    gh::test::Harness h;
    StringDataStore store;
    FillStore(store);
    StringUseCase strings(&store);
    for (auto _ : state)
        benchmark::DoNotOptimize(strings.GetSelectedLanguageTextFromJapaneseKeyText("港の灯り1999"));
}
BENCHMARK(BM_LabelLookup2000RowsKeptOnly);
}  // namespace
