/*
 * Handles the "View1#connection#query#title" reference and the connection strings built from it.
 * It splits a reference into its fields and recognises one by its keyword. It adds and removes the
 * "ODBC;" prefix, and collects password values so that error texts can mask them.
 */
#include "database/database_reference.h"

#include "base/ascii.h"
#include "base/trim.h"
#include "database/connection_attributes.h"

#include <algorithm>
#include <array>

namespace morvek::database {
namespace {

constexpr QChar kSeparator = u'#';
constexpr QStringView kOdbcPrefix = u"ODBC;";

} // namespace

DatabaseReference SplitDatabaseReference(QStringView reference) {
    std::array<QString, 4> fields;
    qsizetype position = 0;
    for (QString& field : fields) {
        // Skipping every "#" before a field makes fields shift left instead of staying empty:
        // "View1##q" gives the connection "q" and an empty query.
        while (position < reference.size() && reference[position] == kSeparator) {
            ++position;
        }
        qsizetype end = reference.indexOf(kSeparator, position);
        if (end < 0) {
            end = reference.size();
        }
        field = reference.mid(position, end - position).toString();
        position = end;
    }
    return {fields[0], fields[1], fields[2], fields[3]};
}

bool IsDatabaseReference(QStringView reference) {
    const qsizetype separator = reference.indexOf(kSeparator);
    const QStringView keyword = separator < 0 ? reference : reference.left(separator);
    // Trimming lets " View1 #..." match. A text without any "#", such as "View1" alone, is checked
    // whole.
    return base::EqualsNoCase(base::TrimmedView(keyword), u"View1");
}

QString ConnectionString(QStringView connection) {
    // For example, "DSN=Lager" becomes "ODBC;DSN=Lager;".
    return kOdbcPrefix + connection + u';';
}

QString DriverConnectString(QStringView connectionString) {
    // The prefix check ignores letter case, and a string without the prefix passes through
    // unchanged.
    return base::StartsWithNoCase(connectionString, kOdbcPrefix)
               ? connectionString.mid(kOdbcPrefix.size()).toString()
               : connectionString.toString();
}

QStringList ConnectionPasswords(QStringView connectionString) {
    QStringList passwords;
    for (qsizetype position = 0; position < connectionString.size();) {
        const Attribute attribute = ReadAttribute(connectionString, position);
        // Empty values are not collected, since they have nothing to mask.
        if ((base::EqualsNoCase(attribute.key, u"PWD") ||
             base::EqualsNoCase(attribute.key, u"PASSWORD")) &&
            !attribute.value.isEmpty()) {
            passwords.append(attribute.value.toString());
        }
        position = attribute.end;
    }
    return passwords;
}

} // namespace morvek::database
