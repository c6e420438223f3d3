#pragma once

#include <QStringList>

namespace morvek::ui {

class ListModel;

// The data object of one list row. The list owns it together with the row's cell texts;
// derived rows (search hits, statistics rows, ...) carry their own values and compare by them.
class ListRowData {
public:
    virtual ~ListRowData();

    // Less than, equal to or greater than zero as this row sorts before, with or after `other`
    // by `column`. By default the cell texts, compared by their characters.
    virtual int Compare(const ListRowData& other, int column) const;

    // The text of `column`; empty for a column the row has no text for.
    const QString& Text(int column) const;

private:
    friend class ListModel;
    QStringList texts;
};

} // namespace morvek::ui
