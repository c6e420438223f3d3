/*
 * Holds a table's headings and rows for Qt views, keeping each row's texts and an optional owned
 * data object side by side in a deque. Append stores a row at once but announces new rows to views
 * in one queued batch through Publish, so rowCount reports only the published prefix while
 * RowCount counts every row. sort publishes first and computes a permutation of the old row
 * numbers, either by texts or through the data objects' Compare. It then moves the rows into that
 * order and remaps persistent indexes to match. Display colours come from the callback given at
 * construction.
 */
#include "ui/controls/list_model.h"

#include <algorithm>
#include <numeric>

namespace morvek::ui {

ListModel::ListModel(ColourSource colourSource, QObject* parent)
    : QAbstractTableModel(parent), colours(std::move(colourSource)) {}

ListModel::~ListModel() = default;

void ListModel::SetHeadings(const QStringList& newHeadings) {
    beginResetModel();
    headings = newHeadings;
    rows.clear();
    // With no rows left there is no data object that could compare other than by text, so sorting
    // falls back to texts.
    rowsCompareThemselves = false;
    published = 0;
    endResetModel();
}

void ListModel::Clear() {
    SetHeadings({});
}

void ListModel::Append(QStringList values, std::unique_ptr<ListRowData> data) {
    if (data) {
        // The data object gets its own copy of the texts, so its Compare and Text see the same
        // cells the list shows.
        data->texts = values;
        rowsCompareThemselves = true;
    }
    rows.push_back({std::move(values), std::move(data)});
    // One insertion per batch: announcing each row costs views more than storing it.
    if (!publishPending) {
        // The flag keeps one queued Publish per batch: 1000 Appends before control returns to the
        // event loop queue a single call, which announces rows 0 to 999 at once.
        publishPending = true;
        QMetaObject::invokeMethod(this, &ListModel::Publish, Qt::QueuedConnection);
    }
}

void ListModel::Publish() {
    publishPending = false;
    // Nothing new to announce, as when sort already published before the queued call runs.
    if (published == RowCount()) {
        return;
    }
    beginInsertRows({}, published, RowCount() - 1);
    // Updated between begin and end, so rowCount already agrees with the insertion when
    // endInsertRows notifies the views.
    published = RowCount();
    endInsertRows();
}

int ListModel::RowCount() const {
    return static_cast<int>(rows.size());
}

ListRowData* ListModel::Row(int row) const {
    if (row < 0 || row >= RowCount()) {
        return nullptr;
    }
    const StoredRow& stored = rows[static_cast<std::size_t>(row)];
    // The field is mutable, so a plain object copying the row's texts can be created here even on
    // a const model.
    if (!stored.data) {
        stored.data = std::make_unique<ListRowData>();
        stored.data->texts = stored.texts;
    }
    return stored.data.get();
}

const QString& ListModel::Text(int row, int column) const {
    // A reference to a static empty string stays valid for callers asking outside the rows or
    // columns.
    static const QString none;
    if (row < 0 || row >= RowCount()) {
        return none;
    }
    const QStringList& texts = rows[static_cast<std::size_t>(row)].texts;
    return column >= 0 && column < texts.size() ? texts[column] : none;
}

int ListModel::rowCount(const QModelIndex& parent) const {
    // Rows appended since the last Publish stay hidden from views until it runs.
    return parent.isValid() ? 0 : published;
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= RowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    case Qt::ForegroundRole:
        // The callback is asked once per role, so the foreground and background roles each call it
        // separately.
        if (const auto colour = colours(index.row(), index.column()).foreground) {
            return *colour;
        }
        return {};
    case Qt::BackgroundRole:
        if (const auto colour = colours(index.row(), index.column()).background) {
            return *colour;
        }
        return {};
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headings.size()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return headings[section];
    case Qt::InitialSortOrderRole:
        // A column's first click sorts ascending.
        return Qt::AscendingOrder;
    default:
        return {};
    }
}

void ListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) {
        return;
    }
    // Publishing first makes every stored row known to the views before the permutation moves
    // them, so the row count and persistent indexes cover all rows sorted.
    Publish();
    const std::vector<int> sorted = SortedOrder(column, order);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::deque<StoredRow> reordered;
    for (const int from : sorted) {
        // `sorted` lists old row numbers in their new order: sorted = {2,0,1} makes old row 2 the
        // first row.
        reordered.push_back(std::move(rows[static_cast<std::size_t>(from)]));
    }
    rows.swap(reordered);
    MovePersistentIndexes(sorted);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The old row numbers in their new order.
std::vector<int> ListModel::SortedOrder(int column, Qt::SortOrder order) const {
    // If no row brought its own data object, every Compare would be the default text comparison,
    // so the text sort gives the same order more cheaply.
    if (!rowsCompareThemselves) {
        return SortedByText(column, order);
    }
    std::vector<const ListRowData*> data;
    data.reserve(rows.size());
    for (int row = 0; row < RowCount(); ++row) {
        // Row creates any missing plain data objects here, so every entry has one to call Compare
        // on.
        data.push_back(Row(row));
    }
    std::vector<int> sorted(rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    const auto before = [&](int a, int b) {
        const int result =
            data[static_cast<std::size_t>(a)]->Compare(*data[static_cast<std::size_t>(b)], column);
        // Descending order flips the test rather than the sequence, so stable_sort keeps equal
        // rows in their previous order in both directions.
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    };
    std::ranges::stable_sort(sorted, before);
    return sorted;
}

// Plain rows compare by their texts: sorting the texts themselves, next to their rows, spares a
// call through every row's data object and a walk to it for each comparison.
std::vector<int> ListModel::SortedByText(int column, Qt::SortOrder order) const {
    struct Key {
        const QString* text;
        int row;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (int row = 0; row < RowCount(); ++row) {
        // Pointers into the stored texts stay valid during the sort, because the rows are not
        // moved until the permutation is applied.
        keys.push_back({&Text(row, column), row});
    }
    std::ranges::stable_sort(keys, [order](const Key& a, const Key& b) {
        const int result = a.text->compare(*b.text);
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    });
    std::vector<int> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys) {
        sorted.push_back(key.row);
    }
    return sorted;
}

// Keeps selections and the current cell on the rows they were on.
void ListModel::MovePersistentIndexes(const std::vector<int>& sorted) {
    const QModelIndexList from = persistentIndexList();
    if (from.isEmpty()) {
        return;
    }
    std::vector<int> newRow(sorted.size());
    for (std::size_t position = 0; position < sorted.size(); ++position) {
        // Inverts the permutation so that newRow[old] is the new position: sorted = {2,0,1} gives
        // newRow = {1,2,0}.
        newRow[static_cast<std::size_t>(sorted[position])] = static_cast<int>(position);
    }
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        // Invalid persistent indexes stay invalid; valid ones keep their column and move to their
        // row's new number.
        to.append(index.isValid()
                      ? createIndex(newRow[static_cast<std::size_t>(index.row())], index.column())
                      : QModelIndex());
    }
    changePersistentIndexList(from, to);
}

} // namespace morvek::ui
