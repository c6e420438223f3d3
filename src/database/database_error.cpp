/*
 * Reduces an error's diagnostic records to one SQLSTATE and one readable message, masks passwords
 * in their messages, and builds single-record errors for failures the driver did not describe.
 */
#include "database/database_error.h"

namespace morvek::database {

QString DatabaseError::SqlState() const {
    for (const DiagnosticRecord& record : records) {
        // Class "01" is a warning, so a later real error is preferred. When every record is a
        // warning, the first record's state is returned.
        if (!record.sqlState.startsWith(QStringLiteral("01"))) {
            return record.sqlState;
        }
    }
    return records.empty() ? QString() : records.front().sqlState;
}

QString DatabaseError::Text() const {
    QStringList lines;
    for (const DiagnosticRecord& record : records) {
        lines.append(record.message + QStringLiteral(" (SQLSTATE ") + record.sqlState +
                     QStringLiteral(", Code ") + QString::number(record.nativeCode) + u')');
    }
    return lines.join(u'\n');
}

void DatabaseError::HidePasswords(const QStringList& passwords) {
    for (DiagnosticRecord& record : records) {
        for (const QString& password : passwords) {
            // This is a case-sensitive substring replacement of each listed password, in list
            // order.
            record.message.replace(password, QStringLiteral("***"));
        }
    }
}

DatabaseError MakeError(const QString& sqlState, const QString& message) {
    // The error holds one record, with native code 0.
    return DatabaseError{{DiagnosticRecord{sqlState, 0, message}}};
}

} // namespace morvek::database
