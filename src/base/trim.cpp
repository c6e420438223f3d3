/*
 * Strips the characters IsTrimSpace accepts from one or both ends; TrimmedView only narrows the
 * view and the QString variants copy what remains, so an empty or all-blank input gives an empty
 * result.
 */
#include "base/trim.h"

namespace morvek::base {

QString TrimLeft(QStringView text) {
    qsizetype begin = 0;
    while (begin < text.size() && IsTrimSpace(text[begin])) {
        ++begin;
    }
    return text.mid(begin).toString();
}

QString TrimRight(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && IsTrimSpace(text[end - 1])) {
        --end;
    }
    return text.left(end).toString();
}

QStringView TrimmedView(QStringView text) {
    while (!text.isEmpty() && IsTrimSpace(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && IsTrimSpace(text.back())) {
        text.chop(1);
    }
    return text;
}

QString Trim(QStringView text) {
    return TrimmedView(text).toString();
}

} // namespace morvek::base
