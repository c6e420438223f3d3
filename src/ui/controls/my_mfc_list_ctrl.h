#pragma once

#include "ui/controls/cell_colours.h"
#include "ui/controls/list_row_data.h"

#include <QFontMetrics>
#include <QTableView>
#include <array>
#include <memory>
#include <vector>

namespace morvek::ui {

class ListModel;

// The report list of the program's dialogs. Every row owns a data object; a click on a heading
// sorts the rows through the data objects' Compare (again: the other way round). Columns are
// as wide as their heading and at least as wide as every text added to them (each plus 12
// pixels), and never shrink while rows are added.
class CMyMFCListCtrl : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMyMFCListCtrl)

public:
    explicit CMyMFCListCtrl(QWidget* parent = nullptr);
    ~CMyMFCListCtrl() override;

    // Replaces all columns by one per heading and deletes all rows.
    void SetColumns(const QStringList& headings);
    // Appends a row: `values` are the texts of columns 0, 1, ...; the row owns `rowData`
    // (a null `rowData` gets a plain ListRowData).
    void AddRow(const QStringList& values, std::unique_ptr<ListRowData> rowData = nullptr);
    // Deletes all columns and all rows.
    void ClearList();

    int RowCount() const;
    // The data object of `row` in the order shown; null outside the rows.
    ListRowData* RowData(int row) const;
    QString CellText(int row, int column) const;

protected:
    // The colours of one cell, for derived lists that mark cells; by default the list's own.
    virtual ListCellColours CellColours(int row, int column) const;

    void changeEvent(QEvent* event) override;

private:
    void ResetSortIndicator();
    void WidenColumn(int column, const QString& text);
    bool SurelyFits(const QString& text, int width) const;
    void UseFont();

    ListModel* rows;
    QFontMetrics metrics;
    // The advances of the Latin-1 characters in 64ths of a pixel, rounded up.
    std::array<quint32, 0x100> latin1Advances{};
    // The columns' widths as the header has them.
    std::vector<int> columnWidths;
};

} // namespace morvek::ui
