// The sheet conversion against the least any CSV reader does with the same text: finding its lines
// and cells. The headline ratio is to the bare boundaries (string views), the floor every reader
// pays; the split that copies each cell into a text of its own is shown too. All are measured in
// the same iterations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "data/import/JsonFromGoogleSpreadSheet.h"
#include "data/import/JsonRows.h"

namespace {

constexpr int kRows = 10000;

// A 12-column sheet shaped like the game's tables: numbers, short Japanese names, longer texts with line
// markers, the odd quoted cell with an in-cell line break, and empty cells.
std::string MakeSheet() {
    std::string csv = "id,itemName,説明,合成1,合成2,画像,種類,価格,選択肢1,選択肢1飛び先,備考,flag";
    for (int r = 0; r < kRows; ++r) {
        csv += "\r\n";
        csv += std::to_string(r) + ",鍵" + std::to_string(r % 97) + ",";
        if (r % 10 == 0)
            csv += "\"古い真鍮の鍵。\n引き出しに合いそうだ\"";
        else
            csv += "古い真鍮の鍵。¥n引き出しに合いそうだ";
        csv += "," + std::to_string(r % 13) + ",," + "items/key_" + std::to_string(r % 50) + ",アイテム," +
               std::to_string(100 + r % 900) + ",はい,scene_" + std::to_string(r % 7) + ",,TRUE";
    }
    return csv;
}

const std::string& Sheet() {
    static const std::string sheet = MakeSheet();
    return sheet;
}

// Lines at CR LF, cells at commas: with Cell = std::string each cell is its own text, with
// std::string_view only the cell boundaries are found.
template <class Cell>
std::vector<std::vector<Cell>> Split(std::string_view text) {
    std::vector<std::vector<Cell>> lines;
    for (;;) {
        size_t end = text.find("\r\n");
        std::string_view line = text.substr(0, end);
        std::vector<Cell> cells;
        for (;;) {
            size_t comma = line.find(',');
            cells.emplace_back(line.substr(0, comma));
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
        lines.push_back(std::move(cells));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return lines;
}

template <class F>
double Seconds(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SheetRules(benchmark::State& state) {
    const std::string& csv = Sheet();
    double convertSeconds = 0, splitSeconds = 0, viewSeconds = 0;
    for (auto _ : state) {
        double convert = Seconds([&] {
            benchmark::DoNotOptimize(Orvo::DataUtil::JsonFromGoogleSpreadSheet::GetJsonArrayFromCSV(csv));
        });
        state.SetIterationTime(convert);
        convertSeconds += convert;
        splitSeconds += Seconds([&] { benchmark::DoNotOptimize(Split<std::string>(csv)); });
        viewSeconds += Seconds([&] { benchmark::DoNotOptimize(Split<std::string_view>(csv)); });
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRows / convertSeconds);
    state.counters["ratio"] = convertSeconds / viewSeconds;
    state.counters["ratio_to_copying_split"] = convertSeconds / splitSeconds;
}
BENCHMARK(BM_SheetRules)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainSplit(benchmark::State& state) {
    const std::string& csv = Sheet();
    for (auto _ : state) benchmark::DoNotOptimize(Split<std::string>(csv));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

// A wide sheet: a header of `columns` cells and three rows, as csv2json and the import get it.
// The time per column stays flat from a few thousand columns to the most a table may have; a cost
// that grows with the square of the columns shows as a time per column growing with them.
std::string MakeWideSheet(int columns) {
    std::string header, row;
    for (int c = 0; c + 1 < columns; ++c) {
        header += (c ? ",c" : "c") + std::to_string(c);
        row += (c ? "," : "") + std::to_string(c % 1000);
    }
    return "id," + header + "\r\n1," + row + "\r\n2," + row + "\r\n3," + row;
}

struct WideRow {
    int id = 0;
    std::string c0;
    static void Fields(gh::FieldSet<WideRow>& f) {
        f("id", &WideRow::id);
        f("c0", &WideRow::c0);
    }
};

void SetColumns(benchmark::State& state, int columns) {
    state.SetItemsProcessed(state.iterations() * columns);
    // Seconds per column (shown with an SI prefix: 50n is 50 ns).
    state.counters["per_column"] =
        benchmark::Counter(static_cast<double>(columns),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The conversion with its warnings, as csv2json and the import run it.
void BM_WideSheetConvert(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const std::string csv = MakeWideSheet(columns);
    for (auto _ : state) {
        std::vector<std::string> warnings;
        benchmark::DoNotOptimize(
            Orvo::DataUtil::CSVToJsonRows::Convert(csv, Orvo::DataUtil::CSVRules::Sheet, &warnings));
    }
    SetColumns(state, columns);
}
BENCHMARK(BM_WideSheetConvert)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The rows read into records, as a store's import reads them (each row a JSON object of every column).
void BM_WideSheetRecords(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const std::vector<std::string> rows =
        Orvo::DataUtil::CSVToJsonRows::Convert(MakeWideSheet(columns), Orvo::DataUtil::CSVRules::Sheet);
    for (auto _ : state) benchmark::DoNotOptimize(Orvo::DataUtil::JsonRows::Read<WideRow>(rows));
    SetColumns(state, columns);
}
BENCHMARK(BM_WideSheetRecords)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
