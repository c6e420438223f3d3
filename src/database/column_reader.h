#pragma once

#include "database/database_error.h"
#include "database/database_row.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <sql.h>
#include <vector>

namespace morvek::database {

// How a column's values are fetched: by the column's described SQL type, because a driver
// that is asked for a type the value does not hold may answer with NULL.
enum class FetchAs {
    Boolean,
    Integer,
    Real,
    DateTime,
    Text,    // character data, GUIDs and everything without a kind of its own
    Nothing, // binary data: shown empty, never fetched
};

FetchAs FetchAsForSqlType(SQLSMALLINT sqlType);

struct ResultColumn {
    QString name;
    FetchAs fetchAs = FetchAs::Text;
};

// The result columns of an executed statement, in order; none on a driver error.
std::optional<std::vector<ResultColumn>> DescribeColumns(SQLHSTMT statement, DatabaseError& error);

// Reads the current row's cells after SQLFetch. Keeps one text buffer for all its reads.
class CellReader final {
public:
    // Appends each column's text and kind to `row`; false on a driver error.
    bool ReadRow(SQLHSTMT statement, const std::vector<ResultColumn>& columns, DatabaseRow& row);

private:
    SQLRETURN ReadCell(SQLHSTMT statement, SQLUSMALLINT number, FetchAs fetchAs, QString& text,
                       CellKind& kind);
    SQLRETURN ReadText(SQLHSTMT statement, SQLUSMALLINT number, QString& text);

    std::vector<SQLWCHAR> buffer = std::vector<SQLWCHAR>(256);
};

} // namespace morvek::database
