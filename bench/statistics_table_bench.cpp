// The statistics viewer's table against the reader alone, on a million page calls: reading the
// file into the table against decoding it into records, and sorting the table by "Seite"
// against a stable sort of the same records by their page texts.

#include "platform/host.h"
#include "ratio.h"
#include "silent_messages.h"
#include "statistics/aufruf_statistik.h"
#include "statistics/statistics_reader.h"
#include "statistics_file.h"
#include "ui/dialogs/statistics_model.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace morvek;

std::vector<statistics::StatisticsRow> DecodeFile() {
    QFile file(bench::StatisticsFileOfAMillionCalls());
    if (!file.open(QIODevice::ReadOnly) || !statistics::ReadStatisticsHeader(file)) {
        return {};
    }
    return statistics::ReadStatisticsRecords(file);
}

void ReadIntoTableToDecoding(benchmark::State& state) {
    bench::SilentMessageSink sink;
    const platform::ScopedHost host(platform::Host{&sink});
    bench::MeasureRatio(
        state,
        [] {
            ui::StatisticsModel table;
            statistics::CAufrufStatistik reader;
            reader.SetTable(&table);
            reader.SetStatisticsFile(bench::StatisticsFileOfAMillionCalls());
            return bench::Seconds([&] { reader.ReadStatisticsFile(); });
        },
        [] { return bench::Seconds([] { benchmark::DoNotOptimize(DecodeFile()); }); });
}

void SortTableByPageToStableSort(benchmark::State& state) {
    const std::vector<statistics::StatisticsRow> decoded = DecodeFile();
    bench::MeasureRatio(
        state,
        [&] {
            ui::StatisticsModel table;
            table.AddRows(decoded);
            return bench::Seconds([&] { table.SortRows(statistics::ColumnPage, 1); });
        },
        [&] {
            std::vector<statistics::StatisticsRow> rows = decoded;
            return bench::Seconds([&] {
                std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                    return a.page.compare(b.page) < 0;
                });
            });
        });
}

} // namespace

BENCHMARK(ReadIntoTableToDecoding)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SortTableByPageToStableSort)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
