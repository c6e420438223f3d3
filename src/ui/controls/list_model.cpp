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
    plainRows.clear();
    ownRows.clear();
    published = 0;
    endResetModel();
}

void ListModel::Clear() {
    SetHeadings({});
}

void ListModel::Append(QStringList values, std::unique_ptr<ListRowData> data) {
    ListRowData& row = data ? *ownRows.emplace_back(std::move(data)) : plainRows.emplace_back();
    row.texts = std::move(values);
    rows.push_back(&row);
    // One insertion per batch: announcing each row costs views more than storing it.
    if (!publishPending) {
        publishPending = true;
        QMetaObject::invokeMethod(this, &ListModel::Publish, Qt::QueuedConnection);
    }
}

void ListModel::Publish() {
    publishPending = false;
    if (published == RowCount()) {
        return;
    }
    beginInsertRows({}, published, RowCount() - 1);
    published = RowCount();
    endInsertRows();
}

int ListModel::RowCount() const {
    return static_cast<int>(rows.size());
}

ListRowData* ListModel::Row(int row) const {
    return row >= 0 && row < RowCount() ? rows[static_cast<std::size_t>(row)] : nullptr;
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : published;
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    const ListRowData* row = Row(index.row());
    if (row == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return row->Text(index.column());
    case Qt::ForegroundRole:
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
        return Qt::AscendingOrder;
    default:
        return {};
    }
}

void ListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) {
        return;
    }
    Publish();
    const std::vector<int> sorted = SortedOrder(column, order);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<ListRowData*> reordered;
    reordered.reserve(rows.size());
    for (const int from : sorted) {
        reordered.push_back(rows[static_cast<std::size_t>(from)]);
    }
    rows.swap(reordered);
    MovePersistentIndexes(sorted);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The old row numbers in their new order.
std::vector<int> ListModel::SortedOrder(int column, Qt::SortOrder order) const {
    if (ownRows.empty()) {
        return SortedByText(column, order);
    }
    std::vector<int> sorted(rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    const auto before = [&](int a, int b) {
        const int result =
            rows[static_cast<std::size_t>(a)]->Compare(*rows[static_cast<std::size_t>(b)], column);
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    };
    std::ranges::stable_sort(sorted, before);
    return sorted;
}

// Keeps selections and the current cell on the rows they were on.
// Plain rows compare by their texts: sorting the texts themselves, next to their rows, spares a
// call through every row's data object and a walk to it for each comparison.
std::vector<int> ListModel::SortedByText(int column, Qt::SortOrder order) const {
    struct Key {
        const QString* text;
        int row;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        keys.push_back({&rows[row]->Text(column), static_cast<int>(row)});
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

void ListModel::MovePersistentIndexes(const std::vector<int>& sorted) {
    const QModelIndexList from = persistentIndexList();
    if (from.isEmpty()) {
        return;
    }
    std::vector<int> newRow(sorted.size());
    for (std::size_t position = 0; position < sorted.size(); ++position) {
        newRow[static_cast<std::size_t>(sorted[position])] = static_cast<int>(position);
    }
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        to.append(index.isValid()
                      ? createIndex(newRow[static_cast<std::size_t>(index.row())], index.column())
                      : QModelIndex());
    }
    changePersistentIndexList(from, to);
}

} // namespace morvek::ui
