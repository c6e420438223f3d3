#pragma once

#include <QString>

// Case folding for the portal's comparisons: only the ASCII letters A to Z fold, so that
// names compare the same on every host and locale.
namespace morvek::base {

// Inline: it is called for every character of every name compared.
inline QChar ToUpperAscii(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - (u'a' - u'A'))) : c;
}
QString ToUpperAscii(QStringView text);
// Folds the characters of `text` from `from` on where they stand.
void ToUpperAsciiFrom(QString& text, qsizetype from);
bool EqualsNoCase(QStringView a, QStringView b);
// Less than, equal to or greater than zero as `a` sorts before, with or after `b`, character
// by character with the ASCII letters folded.
int CompareNoCase(QStringView a, QStringView b);
bool StartsWithNoCase(QStringView text, QStringView prefix);
// Position of the first occurrence of needle in text from `from` on, or -1.
qsizetype IndexOfNoCase(QStringView text, QStringView needle, qsizetype from = 0);

} // namespace morvek::base
