#include "xml/line_filter.h"

#include "base/ascii.h"
#include "base/trim.h"

#include <algorithm>

namespace morvek::xml {
namespace {

constexpr QStringView kCommentStart = u"<!--";
constexpr QStringView kCommentEnd = u"-->";

// The inline tags are <br/>, <i>, </i>, <b>, </b>, <u>, </u>. Each begins with "<", ends with
// the first ">" after it and holds neither inside, so no two of them can overlap: where one
// begins or ends does not depend on the others. They are told by their characters, which
// costs far less than comparing every "<" and ">" of a page with seven strings.
bool IsInlineLetter(QChar c) {
    return c == u'i' || c == u'b' || c == u'u';
}

bool BeginsInlineTag(QStringView text) {
    const auto at = [&text](qsizetype index) {
        return index < text.size() ? text[index] : QChar();
    };
    if (at(0) != u'<') {
        return false;
    }
    const qsizetype letter = at(1) == u'/' ? 2 : 1;
    if (IsInlineLetter(at(letter)) && at(letter + 1) == u'>') {
        return true;
    }
    return letter == 1 && at(1) == u'b' && at(2) == u'r' && at(3) == u'/' && at(4) == u'>';
}

bool EndsInlineTag(QStringView text) {
    const auto back = [&text](qsizetype index) {
        return index < text.size() ? text[text.size() - 1 - index] : QChar();
    };
    if (back(0) != u'>') {
        return false;
    }
    if (IsInlineLetter(back(1))) {
        return back(2) == u'<' || (back(2) == u'/' && back(3) == u'<');
    }
    return back(1) == u'/' && back(2) == u'r' && back(3) == u'b' && back(4) == u'<';
}

// Most characters sought lie a few places on: a plain scan finds those sooner than the general
// search, which pays for its set-up on every call but is much faster over long stretches.
qsizetype IndexOf(QStringView text, char16_t c, qsizetype from) {
    constexpr qsizetype kNear = 16;
    const qsizetype nearEnd = std::min(text.size(), from + kNear);
    for (qsizetype at = from; at < nearEnd; ++at) {
        if (text[at] == c) {
            return at;
        }
    }
    return nearEnd < text.size() ? text.indexOf(QChar(c), nearEnd) : -1;
}

// Cutting a comment out can join a "<", "<!" or "<!-" at the end of the kept text with the
// rest of a "<!--" after the comment; a search from the start of the shortened line would find
// that start first. Returns how many characters of `after` complete it, or 0.
qsizetype JoinedCommentStart(QStringView kept, QStringView after) {
    for (qsizetype inKept = 1; inKept < kCommentStart.size(); ++inKept) {
        if (kept.endsWith(kCommentStart.left(inKept)) &&
            after.startsWith(kCommentStart.sliced(inKept))) {
            return kCommentStart.size() - inKept;
        }
    }
    return 0;
}

} // namespace

QStringView RemoveComments(QStringView line, bool& inComment, QString& kept) {
    if (!inComment && FindMarker(line, kCommentStart, 0) < 0) {
        return line;
    }
    kept.resize(0);
    qsizetype next = 0;
    if (inComment) {
        const qsizetype end = line.indexOf(kCommentEnd);
        if (end < 0) {
            return {};
        }
        next = end + kCommentEnd.size();
        inComment = false;
    }
    for (;;) {
        if (const qsizetype joined = JoinedCommentStart(kept, line.sliced(next)); joined > 0) {
            kept.chop(kCommentStart.size() - joined);
            next += joined;
        } else {
            const qsizetype start = FindMarker(line, kCommentStart, next);
            if (start < 0) {
                kept += line.sliced(next);
                return kept;
            }
            kept += line.sliced(next, start - next);
            next = start + kCommentStart.size();
        }
        const qsizetype end = line.indexOf(kCommentEnd, next);
        if (end < 0) {
            inComment = true;
            return kept;
        }
        next = end + kCommentEnd.size();
    }
}

qsizetype FindMarker(QStringView text, QStringView marker, qsizetype from) {
    const char16_t first = marker.front().unicode();
    for (qsizetype at = IndexOf(text, first, from); at >= 0; at = IndexOf(text, first, at + 1)) {
        if (text.size() - at >= marker.size() &&
            std::equal(marker.begin() + 1, marker.end(), text.begin() + at + 1)) {
            return at;
        }
    }
    return -1;
}

qsizetype FindTagStart(QStringView text, qsizetype from) {
    for (qsizetype at = IndexOf(text, u'<', from); at >= 0; at = IndexOf(text, u'<', at + 1)) {
        if (!BeginsInlineTag(text.sliced(at))) {
            return at;
        }
    }
    return -1;
}

qsizetype FindTagEnd(QStringView text, qsizetype from) {
    for (qsizetype at = IndexOf(text, u'>', from); at >= 0; at = IndexOf(text, u'>', at + 1)) {
        if (!EndsInlineTag(text.sliced(from, at + 1 - from))) {
            return at;
        }
    }
    return -1;
}

bool IsMarkerLine(QStringView text, QStringView marker) {
    return base::EqualsNoCase(base::TrimmedView(text), marker);
}

} // namespace morvek::xml
