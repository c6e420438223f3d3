/*
 * Default row data: compares and returns the cell texts the list copied into it, treating a
 * missing column as empty text.
 */
#include "ui/controls/list_row_data.h"

namespace morvek::ui {

ListRowData::~ListRowData() = default;

int ListRowData::Compare(const ListRowData& other, int column) const {
    return Text(column).compare(other.Text(column));
}

const QString& ListRowData::Text(int column) const {
    static const QString none;
    return column >= 0 && column < texts.size() ? texts[column] : none;
}

} // namespace morvek::ui
