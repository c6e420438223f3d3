#include "database/database_row.h"

#include "base/ascii.h"
#include "database/cell_format.h"

#include <optional>

namespace morvek::database {
namespace {

template <typename T>
int Sign(const T& a, const T& b) {
    return (b < a) - (a < b);
}

// Values that cannot be read order before every readable one and among themselves by text.
template <typename T>
int CompareRead(const std::optional<T>& a, const std::optional<T>& b, const QString& textA,
                const QString& textB) {
    if (a && b) {
        return Sign(*a, *b);
    }
    if (a.has_value() != b.has_value()) {
        return Sign(a.has_value(), b.has_value());
    }
    return base::CompareNoCase(textA, textB);
}

std::optional<qint64> ReadInteger(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> ReadReal(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString CellText(const DatabaseRow& row, qsizetype column) {
    return column < row.texts.size() ? row.texts[column] : QString();
}

} // namespace

int CompareDatabaseRows(const DatabaseRow& a, const DatabaseRow& b, qsizetype column) {
    const QString textA = CellText(a, column);
    const QString textB = CellText(b, column);
    const CellKind kind = column < a.kinds.size() ? a.kinds[column] : CellKind::Text;
    switch (kind) {
    case CellKind::Integer:
        return CompareRead(ReadInteger(textA), ReadInteger(textB), textA, textB);
    case CellKind::Real:
        return CompareRead(ReadReal(textA), ReadReal(textB), textA, textB);
    case CellKind::Date:
        return CompareRead(ReadDateTime(textA), ReadDateTime(textB), textA, textB);
    case CellKind::Text:
        break;
    }
    return base::CompareNoCase(textA, textB);
}

} // namespace morvek::database
