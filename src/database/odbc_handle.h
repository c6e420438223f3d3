#pragma once

#include "database/database_error.h"

#include <sql.h>
#include <sqlext.h>

// Owning wrappers of ODBC handles and the reading of their diagnostics.
namespace morvek::database {

class OdbcHandle final {
public:
    OdbcHandle() = default;
    // Allocates a handle of the type below `parent`; IsValid() tells whether that worked.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    OdbcHandle(OdbcHandle&& other) noexcept;
    OdbcHandle& operator=(OdbcHandle&& other) noexcept;
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;
    ~OdbcHandle();

    bool IsValid() const { return handle != SQL_NULL_HANDLE; }
    SQLHANDLE Get() const { return handle; }
    SQLSMALLINT Type() const { return type; }
    // The diagnostic records of the last call on this handle.
    DatabaseError Diagnostics() const;
    void Reset();

private:
    SQLSMALLINT type = 0;
    SQLHANDLE handle = SQL_NULL_HANDLE;
};

// The diagnostic records of the last call on a handle.
DatabaseError ReadDiagnostics(SQLSMALLINT type, SQLHANDLE handle);

inline bool Succeeded(SQLRETURN result) {
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

// SQLWCHAR texts are UTF-16 on both hosts (unixODBC is built with a two-byte SQLWCHAR).
QString FromSqlWChar(const SQLWCHAR* text, qsizetype length);
const SQLWCHAR* ToSqlWChar(const QString& text);

} // namespace morvek::database
