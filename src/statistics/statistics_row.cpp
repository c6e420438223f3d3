/*
 * Gives each statistics row its cell texts and orders rows by a column. Each column has its own
 * three-way comparison, and SortStatisticsRows uses it in a stable sort. The date column instead
 * sorts precomputed keys once and then moves the rows into place cycle by cycle.
 * StatisticsTable::AddRows hands the rows to AddRow one by one unless a table overrides it.
 */
#include "statistics/statistics_row.h"

#include "base/ascii.h"
#include "statistics/ole_date.h"

#include <algorithm>
#include <cstdint>

namespace morvek::statistics {
namespace {

template <typename T>
int Sign(const T& a, const T& b) {
    // Gives -1, 0 or 1; Sign(3, 5) is 0 - 1 = -1.
    return (b < a) - (a < b);
}

// Invalid times (NaN among them) must still order strictly, or sorting breaks.
int CompareTimes(double a, double b) {
    const bool validA = IsValidOleDate(a);
    const bool validB = IsValidOleDate(b);
    if (!validA || !validB) {
        // An invalid time (false) sorts before a valid one, and two invalid times compare equal,
        // so NaN is never compared by value.
        return Sign(validA, validB);
    }
    return Sign(a, b);
}

int CompareTexts(const QString& a, const QString& b) {
    return base::CompareNoCase(a, b);
}

int TimeTakenKey(const StatisticsRow& row) {
    // -1 lies below every quint16 value, so a row without time taken sorts first.
    return row.timeTaken ? int{*row.timeTaken} : -1;
}

// A row's time as the date column sorts it, decoded once.
struct TimeKey {
    double time;
    // The position as uint32, which limits the date sort to 2^32 rows.
    std::uint32_t row;
    bool valid;
};

// Puts each row where `order` (the old positions in their new order) says, moving every row
// once; `order` is used up.
void ApplyOrder(std::vector<StatisticsRow>& rows, std::vector<std::uint32_t>& order) {
    // Each cycle is followed from its start. For order {2,0,1} the new row 0 is old row 2, the new
    // row 1 is old row 0 and the new row 2 is old row 1.
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) {
            continue;
        }
        StatisticsRow held = std::move(rows[start]);
        std::uint32_t at = start;
        while (order[at] != start) {
            const std::uint32_t from = order[at];
            rows[at] = std::move(rows[from]);
            // A filled position is marked as done so that later starts skip it.
            order[at] = at;
            at = from;
        }
        rows[at] = std::move(held);
        order[at] = at;
    }
}

// The same order as comparing the rows' times, with each time checked once instead of twice
// per comparison.
void SortByTime(std::vector<StatisticsRow>& rows, int direction) {
    std::vector<TimeKey> keys;
    keys.reserve(rows.size());
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        keys.push_back({rows[i].time, i, IsValidOleDate(rows[i].time)});
    }
    std::stable_sort(keys.begin(), keys.end(), [direction](const TimeKey& a, const TimeKey& b) {
        // For direction -1 the order flips, so invalid times come last.
        const int order = a.valid && b.valid ? Sign(a.time, b.time) : Sign(a.valid, b.valid);
        return direction * order < 0;
    });
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const TimeKey& key : keys) {
        order.push_back(key.row);
    }
    // Freed before the rows move, lowering peak memory.
    keys = {};
    ApplyOrder(rows, order);
}

} // namespace

QStringList StatisticsColumnHeadings() {
    return {QStringLiteral("Datum"), QStringLiteral("User"), QStringLiteral("Seite"),
            QStringLiteral("Zeit in Millisekunden")};
}

QStringList StatisticsRowTexts(const StatisticsRow& row) {
    QStringList texts;
    for (int column = 0; column < ColumnCount; ++column) {
        texts.append(StatisticsCellText(row, column));
    }
    return texts;
}

QString StatisticsCellText(const StatisticsRow& row, int column) {
    switch (column) {
    case ColumnDate:
        return FormatOleDate(row.time);
    case ColumnUser:
        return row.user;
    case ColumnPage:
        return row.page;
    // Covers the time-taken column and any other column number.
    default:
        return TimeTakenText(row);
    }
}

QString TimeTakenText(const StatisticsRow& row) {
    return row.timeTaken ? QString::number(*row.timeTaken) : QString();
}

int CompareStatisticsRows(const StatisticsRow& a, const StatisticsRow& b, int column) {
    switch (column) {
    case ColumnDate:
        return CompareTimes(a.time, b.time);
    case ColumnUser:
        return CompareTexts(a.user, b.user);
    case ColumnPage:
        return CompareTexts(a.page, b.page);
    // Covers the time-taken column and any other column number.
    default:
        return Sign(TimeTakenKey(a), TimeTakenKey(b));
    }
}

void SortStatisticsRows(std::vector<StatisticsRow>& rows, int column, int direction) {
    if (column == ColumnDate) {
        SortByTime(rows, direction);
        return;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [column, direction](const StatisticsRow& a, const StatisticsRow& b) {
                         // Multiplying by the direction turns the ascending comparison into the
                         // descending one; stable_sort keeps the order of equal rows.
                         return direction * CompareStatisticsRows(a, b, column) < 0;
                     });
}

void StatisticsTable::AddRows(std::vector<StatisticsRow> rows) {
    for (const StatisticsRow& row : rows) {
        AddRow(row);
    }
}

} // namespace morvek::statistics
