/*
 * Describes the columns of an executed ODBC statement and reads its rows as texts with one kind
 * per cell. DescribeColumns decides once per column how it is fetched, from its SQL type and, for
 * character columns, from the driver's type name. ReadRow then fetches the cells in ascending
 * column order through SQLGetData. It formats booleans, integers, reals and timestamps with the
 * cell_format functions, and reads text in parts through the reader's buffer.
 */
#include "database/column_reader.h"

#include "base/ascii.h"
#include "database/cell_format.h"
#include "database/odbc_handle.h"

#include <algorithm>
#include <array>
#include <sqlext.h>

namespace morvek::database {
namespace {

// Name buffers hold 256 wide characters; the last one is kept for the terminating zero.
constexpr SQLSMALLINT kMaxColumnNameLength = 256;

bool IsCharacterType(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return true;
    default:
        return false;
    }
}

// The name the data source gives the column's type, such as "bool"; empty when the driver
// does not say.
QString TypeName(SQLHSTMT statement, SQLUSMALLINT number) {
    std::array<SQLWCHAR, kMaxColumnNameLength> name{};
    SQLSMALLINT bytes = 0;
    // SQLColAttributeW takes the buffer size in bytes, hence sizeof name, and also reports the
    // length in bytes.
    if (!Succeeded(SQLColAttributeW(statement, number, SQL_DESC_TYPE_NAME, name.data(),
                                    static_cast<SQLSMALLINT>(sizeof name), &bytes, nullptr))) {
        return {};
    }
    // Bytes become characters: with a two-byte SQLWCHAR, 10 bytes give 5. The clamp to 255 keeps a
    // truncated name inside the buffer.
    const qsizetype length = std::clamp<qsizetype>(
        bytes / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR)), 0, kMaxColumnNameLength - 1);
    return FromSqlWChar(name.data(), length);
}

// The PostgreSQL driver describes boolean columns as character data holding "1" and "0"
// unless the connection says BoolsAsChar=0; the type name still tells them apart.
FetchAs FetchAsForColumn(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT sqlType) {
    if (IsCharacterType(sqlType)) {
        const QString typeName = TypeName(statement, number);
        // The comparison ignores case, so "BOOL" counts as well.
        if (base::EqualsNoCase(typeName, u"bool") || base::EqualsNoCase(typeName, u"boolean")) {
            return FetchAs::Boolean;
        }
    }
    // Any other column, including a character column with another type name, goes by its SQL type.
    return FetchAsForSqlType(sqlType);
}

} // namespace

FetchAs FetchAsForSqlType(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_BIT:
        return FetchAs::Boolean;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return FetchAs::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return FetchAs::Real;
    case SQL_DATE:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
        return FetchAs::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        // Binary columns are not fetched; ReadCell leaves their text empty.
        return FetchAs::Nothing;
    default:
        return FetchAs::Text;
    }
}

std::optional<std::vector<ResultColumn>> DescribeColumns(SQLHSTMT statement, DatabaseError& error) {
    const auto fail = [&] {
        error = ReadDiagnostics(SQL_HANDLE_STMT, statement);
        return std::nullopt;
    };
    SQLSMALLINT count = 0;
    // fail copies the statement's diagnostics into error and returns nothing.
    if (!Succeeded(SQLNumResultCols(statement, &count))) {
        return fail();
    }
    std::vector<ResultColumn> columns;
    columns.reserve(count);
    // ODBC numbers result columns from 1.
    for (SQLUSMALLINT number = 1; number <= count; ++number) {
        std::array<SQLWCHAR, kMaxColumnNameLength> name{};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT sqlType = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        // Here the buffer length counts characters, unlike for SQLColAttributeW.
        if (!Succeeded(SQLDescribeColW(statement, number, name.data(), kMaxColumnNameLength,
                                       &nameLength, &sqlType, &size, &digits, &nullable))) {
            return fail();
        }
        // nameLength is the full length even when the name was cut, so a 300-character name keeps
        // 255.
        const qsizetype stored = std::min<qsizetype>(nameLength, kMaxColumnNameLength - 1);
        columns.push_back(
            {FromSqlWChar(name.data(), stored), FetchAsForColumn(statement, number, sqlType)});
    }
    return columns;
}

bool CellReader::ReadRow(SQLHSTMT statement, const std::vector<ResultColumn>& columns,
                         DatabaseRow& row) {
    // Cells are appended, so anything already in row stays ahead of them.
    row.texts.reserve(static_cast<qsizetype>(columns.size()));
    row.kinds.reserve(static_cast<qsizetype>(columns.size()));
    for (std::size_t index = 0; index < columns.size(); ++index) {
        QString text;
        CellKind kind = CellKind::Text;
        const auto number = static_cast<SQLUSMALLINT>(index + 1);
        // A failing cell ends the row with false; the cells read before it remain in row.
        if (!Succeeded(ReadCell(statement, number, columns[index].fetchAs, text, kind))) {
            return false;
        }
        row.texts.append(std::move(text));
        row.kinds.append(kind);
    }
    return true;
}

// A NULL value leaves the text empty and the kind Text.
SQLRETURN CellReader::ReadCell(SQLHSTMT statement, SQLUSMALLINT number, FetchAs fetchAs,
                               QString& text, CellKind& kind) {
    SQLLEN indicator = 0;
    SQLRETURN result = SQL_SUCCESS;
    switch (fetchAs) {
    case FetchAs::Boolean: {
        unsigned char value = 0;
        // Any non-zero bit value reads as true.
        result = SQLGetData(statement, number, SQL_C_BIT, &value, sizeof value, &indicator);
        if (Succeeded(result) && indicator != SQL_NULL_DATA) {
            text = FormatBoolean(value != 0);
        }
        return result;
    }
    case FetchAs::Integer: {
        SQLBIGINT value = 0;
        // SQL_C_SBIGINT widens every integer type to 64 bits, so TINYINT through BIGINT share this
        // path.
        result = SQLGetData(statement, number, SQL_C_SBIGINT, &value, sizeof value, &indicator);
        if (Succeeded(result) && indicator != SQL_NULL_DATA) {
            text = FormatInteger(value);
            kind = CellKind::Integer;
        }
        return result;
    }
    case FetchAs::Real: {
        SQLDOUBLE value = 0;
        result = SQLGetData(statement, number, SQL_C_DOUBLE, &value, sizeof value, &indicator);
        if (Succeeded(result) && indicator != SQL_NULL_DATA) {
            text = FormatReal(value);
            kind = CellKind::Real;
        }
        return result;
    }
    case FetchAs::DateTime: {
        SQL_TIMESTAMP_STRUCT value{};
        result =
            SQLGetData(statement, number, SQL_C_TYPE_TIMESTAMP, &value, sizeof value, &indicator);
        if (Succeeded(result) && indicator != SQL_NULL_DATA) {
            // The timestamp's fraction is not passed on.
            text = FormatDateTime(
                {value.year, value.month, value.day, value.hour, value.minute, value.second});
            kind = CellKind::Date;
        }
        return result;
    }
    case FetchAs::Text:
        return ReadText(statement, number, text);
    case FetchAs::Nothing:
        // Nothing returns SQL_SUCCESS without a fetch, leaving the text empty and the kind Text.
        break;
    }
    return result;
}

// Long values arrive in parts: each call fills the buffer less its terminating zero and
// reports SQL_SUCCESS_WITH_INFO while more is to come.
SQLRETURN CellReader::ReadText(SQLHSTMT statement, SQLUSMALLINT number, QString& text) {
    // bufferBytes is what SQLGetData may fill; partLength is the number of characters one part
    // holds, less the terminating zero.
    const auto bufferBytes = static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR));
    const auto partLength = static_cast<qsizetype>(buffer.size()) - 1;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(statement, number, SQL_C_WCHAR, buffer.data(), bufferBytes, &indicator);
        // SQL_NO_DATA counts as success, keeping the text gathered so far.
        if (result == SQL_NO_DATA) {
            return SQL_SUCCESS;
        }
        if (!Succeeded(result) || indicator == SQL_NULL_DATA) {
            return result;
        }
        // A part is the last one on SQL_SUCCESS or when the remaining length fits. With a
        // 1000-character buffer, partLength is 999, so a 2500-character value arrives as 999, 999
        // and finally 502.
        const bool whole = result == SQL_SUCCESS ||
                           (indicator != SQL_NO_TOTAL &&
                            indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)) <= partLength);
        // With SQL_NO_TOTAL the remaining length is unknown, so a full part is taken.
        const qsizetype length =
            whole ? indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)) : partLength;
        text += FromSqlWChar(buffer.data(), length);
        if (whole) {
            return result;
        }
    }
}

} // namespace morvek::database
