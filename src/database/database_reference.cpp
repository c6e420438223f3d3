#include "database/database_reference.h"

#include "base/ascii.h"
#include "base/trim.h"

#include <algorithm>
#include <array>

namespace morvek::database {
namespace {

constexpr QChar kSeparator = u'#';
constexpr QStringView kOdbcPrefix = u"ODBC;";

// One attribute "key=value" of a connection string, starting at `from`.
struct Attribute {
    QStringView key;
    QStringView value;
    qsizetype end; // index after the attribute's ";" (or the text's end)
};

Attribute ReadAttribute(QStringView text, qsizetype from) {
    const qsizetype equals = text.indexOf(u'=', from);
    const qsizetype semicolon = text.indexOf(u';', from);
    if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
        const qsizetype end = semicolon < 0 ? text.size() : semicolon + 1;
        return {text.mid(from, end - from), {}, end};
    }
    const QStringView key = base::TrimmedView(text.mid(from, equals - from));
    qsizetype valueEnd = text.indexOf(u';', equals + 1);
    if (equals + 1 < text.size() && text[equals + 1] == u'{') {
        const qsizetype brace = text.indexOf(u'}', equals + 1);
        valueEnd = brace < 0 ? -1 : text.indexOf(u';', brace);
    }
    if (valueEnd < 0) {
        valueEnd = text.size();
    }
    QStringView value = text.mid(equals + 1, valueEnd - equals - 1);
    if (value.size() >= 2 && value.startsWith(u'{') && value.endsWith(u'}')) {
        value = value.mid(1, value.size() - 2);
    }
    return {key, value, std::min(valueEnd + 1, text.size())};
}

} // namespace

DatabaseReference SplitDatabaseReference(QStringView reference) {
    std::array<QString, 4> fields;
    qsizetype position = 0;
    for (QString& field : fields) {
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
    return base::EqualsNoCase(base::TrimmedView(keyword), u"View1");
}

QString ConnectionString(QStringView connection) {
    return kOdbcPrefix + connection + u';';
}

QString DriverConnectString(QStringView connectionString) {
    return base::StartsWithNoCase(connectionString, kOdbcPrefix)
               ? connectionString.mid(kOdbcPrefix.size()).toString()
               : connectionString.toString();
}

QStringList ConnectionPasswords(QStringView connectionString) {
    QStringList passwords;
    for (qsizetype position = 0; position < connectionString.size();) {
        const Attribute attribute = ReadAttribute(connectionString, position);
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
