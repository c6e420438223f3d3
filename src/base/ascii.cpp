/*
 * Implements the ASCII-only case folding declared in the header on top of its per-character
 * ToUpperAscii. Only a to z fold, so other letters compare by their code units. The search and
 * prefix helpers are built on EqualsNoCase.
 */
#include "base/ascii.h"

namespace morvek::base {

QString ToUpperAscii(QStringView text) {
    QString result = text.toString();
    ToUpperAsciiFrom(result, 0);
    return result;
}

void ToUpperAsciiFrom(QString& text, qsizetype from) {
    // Plain arithmetic on the characters, which the compiler turns into vector code.
    char16_t* characters = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = from; i < text.size(); ++i) {
        characters[i] = ToUpperAscii(characters[i]);
    }
}

bool EqualsNoCase(QStringView a, QStringView b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

int CompareNoCase(QStringView a, QStringView b) {
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        // Most characters of two sorted texts are equal as they stand; only the others fold.
        if (a[i] == b[i]) {
            continue;
        }
        const char16_t x = ToUpperAscii(a[i]).unicode();
        const char16_t y = ToUpperAscii(b[i]).unicode();
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // When the common part is equal, the shorter text sorts first: "AB" against "abc" gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithNoCase(QStringView text, QStringView prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.left(prefix.size()), prefix);
}

qsizetype IndexOfNoCase(QStringView text, QStringView needle, qsizetype from) {
    // A negative `from` starts at 0. An empty needle matches at once, so ("abc", "", 2) returns 2.
    for (qsizetype i = qMax<qsizetype>(from, 0); i + needle.size() <= text.size(); ++i) {
        if (EqualsNoCase(text.mid(i, needle.size()), needle)) {
            return i;
        }
    }
    return -1;
}

} // namespace morvek::base
