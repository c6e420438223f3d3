#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <optional>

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

// A cell's text read as the kinds it may be compared as; a text that cannot be read as a kind
// has no value of it. Reading once per cell lets a sort compare without parsing again.
struct CellValues {
    std::optional<qint64> integer;
    std::optional<double> real;
    std::optional<QDateTime> date;
};

// The text read as `kind` (nothing for text, which compares as it stands).
void ReadCellValue(QStringView text, CellKind kind, CellValues& values);

// Less than, equal to or greater than zero as the cell a sorts before, with or after b, both
// compared as `kind`: texts without regard to the case of ASCII letters, the other kinds by
// value, a cell that cannot be read as the kind before every readable one.
int CompareCells(CellKind kind, QStringView textA, const CellValues& a, QStringView textB,
                 const CellValues& b);

// Less than, equal to or greater than zero as `a` sorts before, with or after `b` by the cell
// in `column`, compared as the kind of `a`'s cell says: texts without regard to the case of
// ASCII letters, integers, reals and dates by value. A cell that cannot be read as its kind
// (empty for null, "Invalid DateTime") sorts before every readable one.
int CompareDatabaseRows(const DatabaseRow& a, const DatabaseRow& b, qsizetype column);

} // namespace morvek::database
