#include "xml/line_filter.h"

#include "base/ascii.h"
#include "base/trim.h"

#include <algorithm>
#include <array>

namespace morvek::xml {
namespace {

constexpr QStringView kCommentStart = u"<!--";
constexpr QStringView kCommentEnd = u"-->";

constexpr std::array<QStringView, 7> kInlineTags{
    u"<br/>", u"<i>", u"</i>", u"<b>", u"</b>", u"<u>", u"</u>",
};

// Each inline tag begins with "<", ends with the first ">" after it and holds neither inside,
// so no two of them can overlap: where one begins or ends does not depend on the others.
bool BeginsInlineTag(QStringView text) {
    return std::ranges::any_of(kInlineTags, [&](QStringView tag) { return text.startsWith(tag); });
}

bool EndsInlineTag(QStringView text) {
    return std::ranges::any_of(kInlineTags, [&](QStringView tag) { return text.endsWith(tag); });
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

QString RemoveComments(const QString& text, bool& inComment) {
    if (!inComment && !text.contains(kCommentStart)) {
        return text;
    }
    const QStringView line(text);
    qsizetype next = 0;
    if (inComment) {
        const qsizetype end = line.indexOf(kCommentEnd);
        if (end < 0) {
            return {};
        }
        next = end + kCommentEnd.size();
        inComment = false;
    }
    QString kept;
    for (;;) {
        if (const qsizetype joined = JoinedCommentStart(kept, line.sliced(next)); joined > 0) {
            kept.chop(kCommentStart.size() - joined);
            next += joined;
        } else {
            const qsizetype start = line.indexOf(kCommentStart, next);
            if (start < 0) {
                return kept + line.sliced(next);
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

qsizetype FindTagStart(QStringView text, qsizetype from) {
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (!BeginsInlineTag(text.sliced(at))) {
            return at;
        }
    }
    return -1;
}

qsizetype FindTagEnd(QStringView text, qsizetype from) {
    for (qsizetype at = text.indexOf(u'>', from); at >= 0; at = text.indexOf(u'>', at + 1)) {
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
