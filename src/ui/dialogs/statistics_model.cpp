/*
 * A table model over a vector of statistics rows. Through the StatisticsTable interface a reader
 * clears and fills the vector, and SortRows reorders it in place. Qt views get cell texts built on
 * demand by StatisticsCellText, and the headings are fetched once, at construction.
 */
#include "ui/dialogs/statistics_model.h"

namespace morvek::ui {

StatisticsModel::StatisticsModel(QObject* parent)
    : QAbstractTableModel(parent), headings(statistics::StatisticsColumnHeadings()) {}

StatisticsModel::~StatisticsModel() = default;

void StatisticsModel::ClearRows() {
    // A reset makes attached views drop every row and any selection.
    beginResetModel();
    rows.clear();
    endResetModel();
}

void StatisticsModel::AddRow(const statistics::StatisticsRow& row) {
    // Announcing a single insert at the end lets views add the row without a full reset, so their
    // selection and scroll position stay.
    const int at = static_cast<int>(rows.size());
    beginInsertRows({}, at, at);
    rows.push_back(row);
    endInsertRows();
}

void StatisticsModel::AddRows(std::vector<statistics::StatisticsRow> read) {
    beginResetModel();
    // A whole batch is swapped in with one reset instead of one insert notice per row.
    rows = std::move(read);
    endResetModel();
}

// A new order shows other records in every visible row; the selection goes with the reset.
void StatisticsModel::SortRows(int column, int direction) {
    beginResetModel();
    statistics::SortStatisticsRows(rows, column, direction);
    endResetModel();
}

const statistics::StatisticsRow& StatisticsModel::Row(int row) const {
    // There is no bounds check: row must be in 0..rowCount()-1. Indexes the model hands out to
    // views meet this.
    return rows[static_cast<size_t>(row)];
}

int StatisticsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so no valid index has children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int StatisticsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : statistics::ColumnCount;
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const {
    // Only DisplayRole gets text; other roles get an empty QVariant, which leaves the view's
    // defaults in place.
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return statistics::StatisticsCellText(Row(index.row()), index.column());
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the heading list stay empty.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= headings.size()) {
        return {};
    }
    return headings[section];
}

} // namespace morvek::ui
