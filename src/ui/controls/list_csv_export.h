#pragma once

#include <QString>

class QTableView;

namespace morvek::ui {

// Saves a report list as CSV in the form shown: the columns in the order the user dragged
// them into, the rows in their sorted order, each cell as its text. Reports its own errors
// (message 529 for an empty path, the platform's file-error text naming the file).
void ExportListToCsv(const QTableView& list, const QString& path);

} // namespace morvek::ui
