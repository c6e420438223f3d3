#pragma once

class QTableView;

namespace morvek::ui {

// A table as a report list: whole rows selected, nothing edited, no row numbers, rows of one
// height after the font, and headings on the left that can be clicked and dragged.
void SetUpReportList(QTableView& list);

} // namespace morvek::ui
