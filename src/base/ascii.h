#pragma once

#include <QString>

// Case folding for the portal's comparisons: only the ASCII letters A to Z fold, so that
// names compare the same on every host and locale.
namespace morvek::base {

// Inline and constexpr: it is called for every character of every name compared, and the tag
// tables hash their names with it at compile time.
constexpr char16_t ToUpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}
inline QChar ToUpperAscii(QChar c) {
    return QChar(ToUpperAscii(c.unicode()));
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
