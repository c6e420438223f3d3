/*
 * Applies the report-list look and behaviour to any table view, leaving its model and sorting as
 * they are.
 */
#include "ui/controls/report_list.h"

#include <QHeaderView>
#include <QTableView>

namespace morvek::ui {

void SetUpReportList(QTableView& list) {
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setWordWrap(false);
    list.setTabKeyNavigation(false);
    list.verticalHeader()->hide();
    list.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed row height is the font's line height plus 6 pixels, taken from the font the view
    // has when this is called.
    list.verticalHeader()->setDefaultSectionSize(list.fontMetrics().height() + 6);
    QHeaderView* header = list.horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
}

} // namespace morvek::ui
