#pragma once

#include "database/database_row.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace morvek::ui {

// The rows of a query's result as the table view shows them. All cell texts lie one after
// the other in one string, so that a row of a few short cells costs a few dozen bytes beyond
// its texts and a million rows stay cheap to hold, append and sort.
class DatabaseTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatabaseTableModel)

public:
    explicit DatabaseTableModel(QObject* parent = nullptr);
    ~DatabaseTableModel() override;

    // Removes all rows and columns.
    void Clear();
    // The result's columns, one heading each; only while the table has no columns yet.
    void SetColumns(const QStringList& headings);
    // Appends rows below those shown; cells beyond the columns are dropped, missing ones empty.
    void AppendRows(const std::vector<database::DatabaseRow>& rows);
    // Gives back the room that growing left unused, once no more rows come.
    void Squeeze();
    // Orders the rows by the column: by the kind of each row's cell in it, ascending for
    // direction +1 and descending for -1; equal rows keep their order.
    void SortRows(int column, int direction);

    QString CellText(int row, int column) const;
    database::CellKind KindOf(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The cell's place in the stored order.
    qsizetype StoredCell(int storedRow, int column) const;
    QStringView StoredText(qsizetype cell) const;
    std::vector<int> SortedOrder(int column, int direction) const;
    void MoveRows(std::vector<int> newOrder);

    QStringList headings;
    QString texts;
    std::vector<qsizetype> cellEnds; // per cell in stored order: where its text ends in texts
    std::vector<database::CellKind> kinds;
    std::vector<int> order; // the stored row shown in each row
};

} // namespace morvek::ui
