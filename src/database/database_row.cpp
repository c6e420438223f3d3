/*
 * Orders result rows by one column. A cell's text is first parsed into the value its kind calls
 * for and then compared: by value when both cells parse, an unparsed cell before a parsed one, and
 * otherwise by text without regard to case. CompareDatabaseRows parses both cells on every call.
 * ReadCellValue and CompareCells let a caller parse each cell once and compare it many times.
 */
#include "database/database_row.h"

#include "base/ascii.h"
#include "database/cell_format.h"

#include <optional>

namespace morvek::database {
namespace {

template <typename T>
int Sign(const T& a, const T& b) {
    // Yields -1, 0 or 1 using only operator<; for example, Sign(2, 5) is 0 - 1 = -1.
    return (b < a) - (a < b);
}

// Values that cannot be read order before every readable one and among themselves by text.
template <typename T>
int CompareRead(const std::optional<T>& a, const std::optional<T>& b, QStringView textA,
                QStringView textB) {
    if (a && b) {
        return Sign(*a, *b);
    }
    if (a.has_value() != b.has_value()) {
        // Since false < true, the missing value sorts first: Sign(false, true) is -1.
        return Sign(a.has_value(), b.has_value());
    }
    // When neither cell is readable, the texts decide, so two empty cells compare equal.
    return base::CompareNoCase(textA, textB);
}

QStringView CellText(const DatabaseRow& row, qsizetype column) {
    // A row without this column gives an empty text, which reads as no value of any kind.
    return column < row.texts.size() ? QStringView(row.texts[column]) : QStringView();
}

} // namespace

void ReadCellValue(QStringView text, CellKind kind, CellValues& values) {
    bool ok = false;
    switch (kind) {
    case CellKind::Integer:
        // An empty text or one with a fraction fails to parse and leaves the optional empty; for
        // example, "12.5" read as Integer has no value.
        if (const qint64 value = text.toLongLong(&ok); ok) {
            values.integer = value;
        }
        break;
    case CellKind::Real:
        if (const double value = text.toDouble(&ok); ok) {
            values.real = value;
        }
        break;
    case CellKind::Date:
        values.date = ReadDateTime(text.toString());
        break;
    case CellKind::Text:
        break;
    }
}

int CompareCells(CellKind kind, QStringView textA, const CellValues& a, QStringView textB,
                 const CellValues& b) {
    switch (kind) {
    case CellKind::Integer:
        return CompareRead(a.integer, b.integer, textA, textB);
    case CellKind::Real:
        return CompareRead(a.real, b.real, textA, textB);
    case CellKind::Date:
        return CompareRead(a.date, b.date, textA, textB);
    case CellKind::Text:
        break;
    }
    return base::CompareNoCase(textA, textB);
}

int CompareDatabaseRows(const DatabaseRow& a, const DatabaseRow& b, qsizetype column) {
    const QStringView textA = CellText(a, column);
    const QStringView textB = CellText(b, column);
    // The kind comes from `a` alone. When `a` lacks the column, both cells compare as text.
    const CellKind kind = column < a.kinds.size() ? a.kinds[column] : CellKind::Text;
    CellValues valuesA;
    CellValues valuesB;
    ReadCellValue(textA, kind, valuesA);
    ReadCellValue(textB, kind, valuesB);
    return CompareCells(kind, textA, valuesA, textB, valuesB);
}

} // namespace morvek::database
