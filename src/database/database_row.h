#pragma once

#include <QString>
#include <QStringList>
#include <QVarLengthArray>

namespace morvek::database {

// How a cell's text sorts.
enum class CellKind : quint8 {
    Text = 0,
    Integer = 1,
    Real = 2,
    Date = 3,
};

// One result row as the table shows it: the text and the kind of each cell, in column order.
// The kinds of a row's cells; a row of up to eight columns needs no allocation for them.
using CellKinds = QVarLengthArray<CellKind, 8>;

struct DatabaseRow {
    QStringList texts;
    CellKinds kinds;
};

// Less than, equal to or greater than zero as `a` sorts before, with or after `b` by the cell
// in `column`, compared as the kind of `a`'s cell says: texts without regard to the case of
// ASCII letters, integers, reals and dates by value. A cell that cannot be read as its kind
// (empty for null, "Invalid DateTime") sorts before every readable one.
int CompareDatabaseRows(const DatabaseRow& a, const DatabaseRow& b, qsizetype column);

} // namespace morvek::database
