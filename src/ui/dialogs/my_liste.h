#pragma once

#include "ui/controls/my_mfc_list_ctrl.h"

namespace morvek::ui {

// The kinds of variable the environment list shows: the variable store's local and system
// variables, and the process environment.
inline constexpr QStringView kKindLocal = u"Lokal";
inline constexpr QStringView kKindSystem = u"System";
inline constexpr QStringView kKindWindows = u"Windows";

// The data of one environment row. Column 0 sorts by kind, then name; the texts compare with
// the ASCII letters folded.
class EnvironmentRow final : public ListRowData {
public:
    EnvironmentRow(QString rowKind, QString rowName, QString rowValue)
        : kind(std::move(rowKind)), name(std::move(rowName)), value(std::move(rowValue)) {}
    int Compare(const ListRowData& other, int column) const override;

    const QString kind;
    const QString name;
    const QString value;
};

// The variable list of the environment dialog: system variables on light red, local ones on
// light blue, the process environment on the list's own colour.
class CMyListe final : public CMyMFCListCtrl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMyListe)

public:
    explicit CMyListe(QWidget* parent = nullptr);

    // Appends a row with the columns "Typ", "Name" and "Wert".
    void AddVariable(QStringView kind, const QString& name, const QString& value);
    // The row's variable in the order shown; null outside the rows.
    const EnvironmentRow* VariableAt(int row) const;

protected:
    ListCellColours CellColours(int row, int column) const override;
};

} // namespace morvek::ui
