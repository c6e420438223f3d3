/*
 * Reads the data source and user out of connection attributes and rebuilds the attributes with the
 * details a person typed in. Both directions walk the string with ReadAttribute, from each
 * attribute's end to the next. Keys match without regard to ASCII letter case.
 * MissesConnectionDetails decides from the error's SQLSTATE whether asking for such details is
 * worthwhile.
 */
#include "database/connection_login.h"

#include "base/ascii.h"
#include "database/connection_attributes.h"

#include <algorithm>

namespace morvek::database {
namespace {

bool IsOneOf(QStringView key, std::initializer_list<QStringView> names) {
    return std::any_of(names.begin(), names.end(),
                       [key](QStringView name) { return base::EqualsNoCase(key, name); });
}

bool IsDataSourceKey(QStringView key) {
    return base::EqualsNoCase(key, u"DSN");
}

bool IsUserKey(QStringView key) {
    return base::EqualsNoCase(key, u"UID");
}

bool IsPasswordKey(QStringView key) {
    return IsOneOf(key, {u"PWD", u"PASSWORD"});
}

// "key=value;", the value in braces when it could be read as more than itself.
QString AttributeText(QStringView key, const QString& value) {
    // Braces guard a value holding ";", "{" or "}", or one with a leading or trailing space. A "}"
    // inside is doubled, so the value "a}b;" becomes "key={a}}b;};".
    const bool braced = value.contains(u';') || value.contains(u'{') || value.contains(u'}') ||
                        value.startsWith(u' ') || value.endsWith(u' ');
    if (!braced) {
        return key + u'=' + value + u';';
    }
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return key + u"={" + escaped + u"};";
}

} // namespace

bool MissesConnectionDetails(const DatabaseError& error) {
    const QString state = error.SqlState();
    // SqlState skips warning records, so a leading "01" warning does not hide one of these states.
    return state == u"IM002" || state == u"28000" || state == u"08001";
}

LoginDetails LoginOf(QStringView connection) {
    LoginDetails login;
    // When DSN or UID appears more than once, the last occurrence wins.
    for (qsizetype position = 0; position < connection.size();) {
        const Attribute attribute = ReadAttribute(connection, position);
        if (IsDataSourceKey(attribute.key)) {
            login.dataSource = attribute.value.toString();
        } else if (IsUserKey(attribute.key)) {
            login.user = attribute.value.toString();
        }
        position = attribute.end;
    }
    return login;
}

QString WithLogin(QStringView connection, const LoginDetails& login) {
    QString result;
    if (!login.dataSource.isEmpty()) {
        result += AttributeText(u"DSN", login.dataSource);
    }
    for (qsizetype position = 0; position < connection.size();) {
        const Attribute attribute = ReadAttribute(connection, position);
        const QStringView text = connection.mid(position, attribute.end - position);
        // A named UID is always dropped, so an empty typed user leaves no user at all. PWD,
        // PASSWORD and DSN are dropped only when a replacement was typed.
        const bool replaced = IsUserKey(attribute.key) ||
                              (IsPasswordKey(attribute.key) && !login.password.isEmpty()) ||
                              (IsDataSourceKey(attribute.key) && !login.dataSource.isEmpty());
        // Blank segments, such as the run between ";;", are left out. A kept segment that ended
        // the text without ";" gets one, so the appended UID and PWD start attributes of their
        // own.
        if (!replaced && !text.trimmed().isEmpty()) {
            result += text;
            if (!text.endsWith(u';')) {
                result += u';';
            }
        }
        position = attribute.end;
    }
    // User and password go last, after every kept attribute; the data source was written first.
    if (!login.user.isEmpty()) {
        result += AttributeText(u"UID", login.user);
    }
    if (!login.password.isEmpty()) {
        result += AttributeText(u"PWD", login.password);
    }
    return result;
}

} // namespace morvek::database
