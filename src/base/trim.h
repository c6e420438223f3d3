#pragma once

#include <QString>

// Trimming of the portal's white space: blank, tab, carriage return, line feed, vertical tab
// and form feed. Other Unicode spaces (such as U+00A0 in ISO 8859-1 files) are text.
namespace morvek::base {

// Inline: it is called for every character at the ends of every line read.
inline bool IsTrimSpace(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u'\v':
    case u'\f':
        return true;
    default:
        return false;
    }
}
// The part of `text` without white space at either end, without copying it.
QStringView TrimmedView(QStringView text);
QString Trim(QStringView text);
QString TrimLeft(QStringView text);
QString TrimRight(QStringView text);

} // namespace morvek::base
