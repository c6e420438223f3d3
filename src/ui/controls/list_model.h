#pragma once

#include "ui/controls/cell_colours.h"
#include "ui/controls/list_row_data.h"

#include <QAbstractTableModel>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace morvek::ui {

// The rows of a CMyMFCListCtrl: headings, and per row its texts and the data object it owns.
class ListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListModel)

public:
    using ColourSource = std::function<ListCellColours(int row, int column)>;

    explicit ListModel(ColourSource colours, QObject* parent = nullptr);
    ~ListModel() override;

    // Replaces the columns by `headings` and deletes all rows.
    void SetHeadings(const QStringList& headings);
    // Deletes all columns and rows.
    void Clear();
    // Appends a row with the texts `values`; a null `data` gets a plain row object. Views learn
    // of appended rows together, when control returns to the event loop or at Publish.
    void Append(QStringList values, std::unique_ptr<ListRowData> data);
    // Announces the rows appended since the last announcement to the views.
    void Publish();

    // All rows, announced or not.
    int RowCount() const;
    // The data object of `row`; null outside the rows. A row appended without one gets a
    // plain one when it is first asked for.
    ListRowData* Row(int row) const;
    // The text of `row` in `column`; empty outside the rows and columns.
    const QString& Text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Orders the rows by the data objects' Compare; rows that compare equal keep their order.
    void sort(int column, Qt::SortOrder order) override;

private:
    std::vector<int> SortedOrder(int column, Qt::SortOrder order) const;
    std::vector<int> SortedByText(int column, Qt::SortOrder order) const;
    void MovePersistentIndexes(const std::vector<int>& order);

    ColourSource colours;
    QStringList headings;
    // Rows are stored by value, side by side in their order.
    struct StoredRow {
        QStringList texts;
        mutable std::unique_ptr<ListRowData> data;
    };
    std::deque<StoredRow> rows;
    // Some row brought a data object of its own, which may compare otherwise than by texts.
    bool rowsCompareThemselves = false;
    // The rows the views know of: the first `published` ones.
    int published = 0;
    bool publishPending = false;
};

} // namespace morvek::ui
