// The report list against plain containers holding the same rows, measured in the same run:
//  - AddRow of 1,000,000 rows (column widths and model signals included) / appending the same
//    rows to a std::vector<QStringList>;
//  - sorting them on a heading through the rows' Compare / std::stable_sort of that vector.
// The "ratio" counter is the figure; times are per iteration.

#include "ratio.h"
#include "ui/controls/my_mfc_list_ctrl.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using morvek::bench::Seconds;
using morvek::ui::CMyMFCListCtrl;

constexpr int kRows = 1'000'000;
constexpr int kSortColumn = 1;

// The list measures its texts with a font, which needs a GUI application; no window is shown.
void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "morvek-bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

// Page calls as the statistics list shows them, in no particular order.
const std::vector<QStringList>& Rows() {
    static const std::vector<QStringList> rows = [] {
        std::vector<QStringList> made;
        made.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            const int page = static_cast<int>((static_cast<unsigned>(i) * 2654435761u) % 50000u);
            made.push_back({QStringLiteral("2024-05-%1 10:%2").arg(1 + i % 28).arg(i % 60),
                            QStringLiteral("Seite %1.xml").arg(page),
                            QStringLiteral("benutzer%1").arg(i % 97)});
        }
        return made;
    }();
    return rows;
}

QStringList Headings() {
    return {QStringLiteral("Zeit"), QStringLiteral("Seite"), QStringLiteral("Benutzer")};
}

void Fill(CMyMFCListCtrl& list) {
    list.SetColumns(Headings());
    for (const QStringList& row : Rows()) {
        list.AddRow(row);
    }
}

template <typename Measured, typename Baseline>
void Ratio(benchmark::State& state, Measured measured, Baseline baseline) {
    EnsureApplication();
    Rows();
    morvek::bench::MeasureRatio(state, measured, baseline);
}

void AddRowsToVectorOfRows(benchmark::State& state) {
    Ratio(
        state,
        [] {
            CMyMFCListCtrl list;
            return Seconds([&] { Fill(list); });
        },
        [] {
            std::vector<QStringList> rows;
            return Seconds([&] {
                for (const QStringList& row : Rows()) {
                    rows.push_back(row);
                }
                benchmark::DoNotOptimize(rows.data());
            });
        });
}

void SortRowsToStableSortOfVector(benchmark::State& state) {
    Ratio(
        state,
        [] {
            CMyMFCListCtrl list;
            Fill(list);
            return Seconds([&] { list.model()->sort(kSortColumn, Qt::AscendingOrder); });
        },
        [] {
            std::vector<QStringList> rows = Rows();
            return Seconds([&] {
                std::ranges::stable_sort(rows, [](const QStringList& a, const QStringList& b) {
                    return a[kSortColumn].compare(b[kSortColumn]) < 0;
                });
                benchmark::DoNotOptimize(rows.data());
            });
        });
}

BENCHMARK(AddRowsToVectorOfRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SortRowsToStableSortOfVector)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
