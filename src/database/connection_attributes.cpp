/*
 * Parses one attribute of an ODBC connection string at a time, and callers walk a whole string by
 * passing each returned end back in as the next start. A segment without "=" before its ";" comes
 * back whole, ";" included, as the key with an empty value. A value that opens with "{" runs to
 * the first ";" after its first "}", and one pair of outer braces is stripped.
 */
#include "database/connection_attributes.h"

#include "base/trim.h"

#include <algorithm>

namespace morvek::database {

Attribute ReadAttribute(QStringView text, qsizetype from) {
    const qsizetype equals = text.indexOf(u'=', from);
    const qsizetype semicolon = text.indexOf(u';', from);
    // For example, "abc;DSN=x" read from 0 gives the key "abc;", no value and end 4.
    if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
        const qsizetype end = semicolon < 0 ? text.size() : semicolon + 1;
        return {text.mid(from, end - from), {}, end};
    }
    const QStringView key = base::TrimmedView(text.mid(from, equals - from));
    qsizetype valueEnd = text.indexOf(u';', equals + 1);
    // Here the ";" search restarts after the first "}". For example, "PWD={a;b};X=1" gives the
    // value "{a;b}", stripped to "a;b", and end 10.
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
    // The min keeps end at text.size() when the value ran to the text's end, so a caller's loop
    // stops there.
    return {key, value, std::min(valueEnd + 1, text.size())};
}

} // namespace morvek::database
