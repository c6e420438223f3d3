/*
 * Owns one ODBC handle at a time, freeing it with the type it was allocated with, and reads the
 * diagnostic records that ODBC keeps for a handle into a DatabaseError. Moves hand the handle over
 * and leave the source empty, so only one object frees it. Texts cross between ODBC and Qt as
 * UTF-16 without conversion.
 */
#include "database/odbc_handle.h"

#include <algorithm>
#include <array>
#include <utility>

// The reinterpret casts between SQLWCHAR and QChar below rely on these equal sizes.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "SQLWCHAR must be UTF-16");

namespace morvek::database {
namespace {

constexpr SQLSMALLINT kMaxMessageLength = 1024;

} // namespace

OdbcHandle::OdbcHandle(SQLSMALLINT handleType, SQLHANDLE parent) : type(handleType) {
    if (!Succeeded(SQLAllocHandle(handleType, parent, &handle))) {
        // A failed allocation leaves a null handle, so IsValid is false and Reset frees nothing.
        handle = SQL_NULL_HANDLE;
    }
}

OdbcHandle::OdbcHandle(OdbcHandle&& other) noexcept
    : type(other.type), handle(std::exchange(other.handle, nullptr)) {}

OdbcHandle& OdbcHandle::operator=(OdbcHandle&& other) noexcept {
    // Without this check, Reset would free the very handle that is about to be taken over.
    if (this != &other) {
        Reset();
        type = other.type;
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

OdbcHandle::~OdbcHandle() {
    Reset();
}

void OdbcHandle::Reset() {
    if (handle != SQL_NULL_HANDLE) {
        SQLFreeHandle(type, handle);
        handle = SQL_NULL_HANDLE;
    }
}

DatabaseError OdbcHandle::Diagnostics() const {
    return ReadDiagnostics(type, handle);
}

DatabaseError ReadDiagnostics(SQLSMALLINT type, SQLHANDLE handle) {
    DatabaseError error;
    if (handle == SQL_NULL_HANDLE) {
        return error;
    }
    // Records are numbered from 1; the loop ends at the first number that SQLGetDiagRecW does not
    // return, which is how the end of the records shows.
    for (SQLSMALLINT number = 1;; ++number) {
        // Five state characters and a terminator.
        std::array<SQLWCHAR, 6> state{};
        SQLINTEGER native = 0;
        std::array<SQLWCHAR, kMaxMessageLength> message{};
        SQLSMALLINT length = 0;
        const SQLRETURN result = SQLGetDiagRecW(type, handle, number, state.data(), &native,
                                                message.data(), kMaxMessageLength, &length);
        if (!Succeeded(result)) {
            break;
        }
        // A truncated message reports its full length; with 1500 this keeps 1023, the buffer less
        // its terminator.
        const qsizetype stored = std::min<qsizetype>(length, kMaxMessageLength - 1);
        error.records.push_back({FromSqlWChar(state.data(), 5), static_cast<int>(native),
                                 FromSqlWChar(message.data(), stored)});
    }
    return error;
}

// Copied as they are: a byte-order mark at the start of a value is part of the data.
QString FromSqlWChar(const SQLWCHAR* text, qsizetype length) {
    return QString(reinterpret_cast<const QChar*>(text), length);
}

const SQLWCHAR* ToSqlWChar(const QString& text) {
    // Points into the buffer of text, so it stays valid only while text lives unchanged.
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

} // namespace morvek::database
