#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace morvek::database {

// One diagnostic record of the driver manager or the driver.
struct DiagnosticRecord {
    QString sqlState; // five characters, such as "42000"
    int nativeCode = 0;
    QString message;
};

// A database error: the diagnostic records that explain it, first the most important.
struct DatabaseError {
    std::vector<DiagnosticRecord> records;

    bool IsEmpty() const { return records.empty(); }
    // The SQLSTATE of the first record that is no warning (class "01"), else of the first
    // record; empty when there is none.
    QString SqlState() const;
    // One message for a person: each record as "text (SQLSTATE state, code native)", one a
    // line.
    QString Text() const;
    // The error with every occurrence of the passwords replaced by "***".
    void HidePasswords(const QStringList& passwords);
};

// An error of our own, for failures that the driver did not explain.
DatabaseError MakeError(const QString& sqlState, const QString& message);

} // namespace morvek::database
