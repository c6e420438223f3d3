/*
 * Stores a result table in flat form. Every cell's text is appended to one string, cellEnds
 * records where each cell ends, kinds keeps each cell's kind, and order maps each shown row to a
 * stored row. Cells are laid out row by row, so a stored cell's index is storedRow × columns +
 * column. SetColumns has to come before AppendRows, which ignores rows while there are no
 * headings. Sorting never moves texts: it computes a new order and remaps the persistent indexes.
 */
#include "ui/table/database_table_model.h"

#include <algorithm>
#include <array>
#include <climits>

namespace morvek::ui {
namespace {

using database::CellKind;
using database::CellValues;

// The sort indexes kindPresent by each CellKind's integral value, so every kind must convert to an
// index below this.
constexpr int kKindCount = 4;

} // namespace

DatabaseTableModel::DatabaseTableModel(QObject* parent) : QAbstractTableModel(parent) {}

DatabaseTableModel::~DatabaseTableModel() = default;

void DatabaseTableModel::Clear() {
    // One reset drops rows and columns together, so views rebuild once.
    beginResetModel();
    headings.clear();
    texts = QString();
    cellEnds = {};
    kinds = {};
    order = {};
    endResetModel();
}

void DatabaseTableModel::SetColumns(const QStringList& names) {
    // Columns are fixed once set: a second call, or an empty list, changes nothing until Clear.
    if (!headings.isEmpty() || names.isEmpty()) {
        return;
    }
    beginInsertColumns({}, 0, static_cast<int>(names.size()) - 1);
    headings = names;
    endInsertColumns();
}

void DatabaseTableModel::AppendRows(const std::vector<database::DatabaseRow>& rows) {
    if (rows.empty() || headings.isEmpty()) {
        return;
    }
    const int first = rowCount();
    // Row numbers are int, so the total stops at INT_MAX; for example, with first = INT_MAX − 2
    // and five rows given, only two are appended.
    const int count = static_cast<int>(std::min<size_t>(rows.size(), INT_MAX - first));
    if (count == 0) {
        return;
    }
    const qsizetype columns = headings.size();
    beginInsertRows({}, first, first + count - 1);
    for (int index = 0; index < count; ++index) {
        const database::DatabaseRow& row = rows[static_cast<size_t>(index)];
        for (qsizetype column = 0; column < columns; ++column) {
            // A missing cell adds no text but still records an end, so it reads back empty; texts
            // beyond the columns are never read. Starting from empty texts, row texts {"a","bc"}
            // in three columns give ends 1, 3, 3.
            if (column < row.texts.size()) {
                texts += row.texts[column];
            }
            cellEnds.push_back(texts.size());
            kinds.push_back(column < row.kinds.size() ? row.kinds[column] : CellKind::Text);
        }
        // New rows go to the end of the shown order, even after a sort, as their own stored
        // indexes.
        order.push_back(first + index);
    }
    endInsertRows();
}

void DatabaseTableModel::Squeeze() {
    texts.squeeze();
    cellEnds.shrink_to_fit();
    kinds.shrink_to_fit();
    order.shrink_to_fit();
}

void DatabaseTableModel::SortRows(int column, int direction) {
    // Out-of-range columns are ignored, and fewer than two rows need no sort.
    if (column < 0 || column >= columnCount() || order.size() < 2) {
        return;
    }
    MoveRows(SortedOrder(column, direction));
}

// Each cell is read once as every kind that a cell of the column compares the others as.
std::vector<int> DatabaseTableModel::SortedOrder(int column, int direction) const {
    const int rows = rowCount();
    std::array<bool, kKindCount> kindPresent{};
    for (int row = 0; row < rows; ++row) {
        kindPresent[static_cast<size_t>(kinds[static_cast<size_t>(StoredCell(row, column))])] =
            true;
    }
    // values is indexed by stored row, the numbers the sort comparator receives.
    std::vector<CellValues> values(static_cast<size_t>(rows));
    // The loop starts at kind 1, so index 0 never causes a read; each further kind present in the
    // column costs one pass over all rows.
    for (int kind = 1; kind < kKindCount; ++kind) {
        if (!kindPresent[static_cast<size_t>(kind)]) {
            continue;
        }
        for (int row = 0; row < rows; ++row) {
            database::ReadCellValue(StoredText(StoredCell(row, column)),
                                    static_cast<CellKind>(kind), values[static_cast<size_t>(row)]);
        }
    }
    // Sorting a copy of the current order with a stable sort keeps ties in their present shown
    // order, so a sort by a second column keeps the first column's order within equal cells.
    std::vector<int> sorted = order;
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const qsizetype cellA = StoredCell(a, column);
        const qsizetype cellB = StoredCell(b, column);
        // The kind of row a's cell decides how the two cells are compared.
        const int comparison = database::CompareCells(
            kinds[static_cast<size_t>(cellA)], StoredText(cellA), values[static_cast<size_t>(a)],
            StoredText(cellB), values[static_cast<size_t>(b)]);
        // With direction −1 the comparison's sign flips, so the larger cell goes first.
        return comparison * direction < 0;
    });
    return sorted;
}

// Selections and the current row follow their rows to the new places.
void DatabaseTableModel::MoveRows(std::vector<int> newOrder) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // placeOfStored inverts newOrder, mapping each stored row to its new shown row; newOrder
    // {2,0,1} gives {1,2,0}.
    std::vector<int> placeOfStored(order.size());
    for (size_t place = 0; place < newOrder.size(); ++place) {
        placeOfStored[static_cast<size_t>(newOrder[place])] = static_cast<int>(place);
    }
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // The old shown row is mapped through the old order to its stored row, so this has to run
        // before order is replaced.
        const int stored = order[static_cast<size_t>(index.row())];
        after.append(this->index(placeOfStored[static_cast<size_t>(stored)], index.column()));
    }
    order = std::move(newOrder);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

qsizetype DatabaseTableModel::StoredCell(int storedRow, int column) const {
    // For example, stored row 3 of a four-column table, column 1, is cell 13.
    return static_cast<qsizetype>(storedRow) * headings.size() + column;
}

QStringView DatabaseTableModel::StoredText(qsizetype cell) const {
    // Cell 0 starts at the beginning of texts; every other cell starts where the one before it
    // ends.
    const qsizetype start = cell == 0 ? 0 : cellEnds[static_cast<size_t>(cell - 1)];
    return QStringView(texts).mid(start, cellEnds[static_cast<size_t>(cell)] - start);
}

QString DatabaseTableModel::CellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return {};
    }
    // The shown row is mapped through order to its stored row before the cell is addressed.
    return StoredText(StoredCell(order[static_cast<size_t>(row)], column)).toString();
}

CellKind DatabaseTableModel::KindOf(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return CellKind::Text;
    }
    return kinds[static_cast<size_t>(StoredCell(order[static_cast<size_t>(row)], column))];
}

int DatabaseTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(order.size());
}

int DatabaseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant DatabaseTableModel::data(const QModelIndex& index, int role) const {
    // Only the display role carries data; every other role gets an empty QVariant.
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return CellText(index.row(), index.column());
}

QVariant DatabaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= headings.size()) {
        return {};
    }
    return headings[section];
}

} // namespace morvek::ui
