/*
 * Writes a table view's contents out as CSV through the statistics writer, in the layout the view
 * shows. The header supplies the visible columns in their visual order, together with their
 * headings. A row callback then reads each cell's display text from the model, for those columns
 * only.
 */
#include "ui/controls/list_csv_export.h"

#include "statistics/csv_export.h"

#include <QHeaderView>
#include <QTableView>

namespace morvek::ui {

void ExportListToCsv(const QTableView& list, const QString& path) {
    const QAbstractItemModel& model = *list.model();
    const QHeaderView& header = *list.horizontalHeader();
    QList<int> columns;
    QStringList headings;
    // Walking visual positions and mapping each one to its logical column keeps the dragged order:
    // if column 2 was dragged to the front, logicalIndex(0) is 2, so column 2's text leads every
    // line.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (!header.isSectionHidden(column)) {
            columns.append(column);
            headings.append(model.headerData(column, Qt::Horizontal).toString());
        }
    }
    // Rows are read by model row number, so they come out in the model's own order.
    const auto cells = [&](qsizetype row) {
        QStringList texts;
        texts.reserve(columns.size());
        for (const int column : columns) {
            texts.append(model.index(static_cast<int>(row), column).data().toString());
        }
        return texts;
    };
    statistics::ExportCsvFile(path, [&](QIODevice& out) {
        return statistics::WriteCsv(out, headings, model.rowCount(), cells);
    });
}

} // namespace morvek::ui
