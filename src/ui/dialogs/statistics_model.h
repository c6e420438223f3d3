#pragma once

#include "statistics/statistics_row.h"

#include <QAbstractTableModel>
#include <vector>

namespace morvek::ui {

// The statistics viewer's table: the records as read, each row owning its record. The cell
// texts are made only when a row is shown or saved, so that a year of calls fills the table
// in about the time the file takes to read.
class StatisticsModel final : public QAbstractTableModel, public statistics::StatisticsTable {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatisticsModel)

public:
    explicit StatisticsModel(QObject* parent = nullptr);
    ~StatisticsModel() override;

    // StatisticsTable
    void ClearRows() override;
    void AddRow(const statistics::StatisticsRow& row) override;
    void AddRows(std::vector<statistics::StatisticsRow> read) override;

    // Orders the rows by the column, ascending for direction +1 and descending for -1.
    void SortRows(int column, int direction);
    const statistics::StatisticsRow& Row(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<statistics::StatisticsRow> rows;
    QStringList headings;
};

} // namespace morvek::ui
