/*
 * Environment rows keep their kind, name and value so that the list can sort and colour them
 * without reading cell texts back. Compare orders two rows for a column, VariableAt finds the data
 * behind a shown row, and CellColours picks a row's background from its kind.
 */
#include "ui/dialogs/my_liste.h"

#include "base/ascii.h"

#include <QColor>
#include <QHeaderView>

namespace morvek::ui {

int EnvironmentRow::Compare(const ListRowData& other, int column) const {
    // The cast takes the other row to be an EnvironmentRow, which is the kind of row AddVariable
    // creates.
    const auto& row = static_cast<const EnvironmentRow&>(other);
    switch (column) {
    case 0:
        if (const int byKind = base::CompareNoCase(kind, row.kind); byKind != 0) {
            return byKind;
        }
        return base::CompareNoCase(name, row.name);
    case 1:
        return base::CompareNoCase(name, row.name);
    // Column 2, and any column number above it, compares the values.
    default:
        return base::CompareNoCase(value, row.value);
    }
}

CMyListe::CMyListe(QWidget* parent) : CMyMFCListCtrl(parent) {
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setSectionsMovable(true);
}

void CMyListe::AddVariable(QStringView kind, const QString& name, const QString& value) {
    AddRow({kind.toString(), name, value},
           std::make_unique<EnvironmentRow>(kind.toString(), name, value));
}

const EnvironmentRow* CMyListe::VariableAt(int row) const {
    return dynamic_cast<const EnvironmentRow*>(RowData(row));
}

ListCellColours CMyListe::CellColours(int row, int) const {
    const EnvironmentRow* variable = VariableAt(row);
    if (variable == nullptr) {
        return {};
    }
    // The kind is matched exactly against the constants. "Windows" rows and any other kind fall
    // through to the list's own colours.
    if (variable->kind == kKindSystem) {
        return {std::nullopt, QColor(255, 200, 200)};
    }
    if (variable->kind == kKindLocal) {
        return {std::nullopt, QColor(200, 200, 255)};
    }
    return {};
}

} // namespace morvek::ui
