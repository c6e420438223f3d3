/*
 * Tests the line filter's helpers. RemoveComments strips comments from one line and carries an
 * unclosed comment to the next through a bool it updates. FindTagStart and FindTagEnd find a tag's
 * '<' and '>' while passing over the seven inline tags, and return -1 when none is found.
 * IsMarkerLine accepts a line holding only the marker, ignoring its case and surrounding blanks.
 */
#include "support/printers.h"
#include "xml/line_filter.h"

#include <gtest/gtest.h>

namespace morvek::xml {
namespace {

TEST(LineFilter, RemovesCommentsAndCarriesAnOpenOneToTheNextLine) {
    struct Case {
        const char16_t* line;
        bool inCommentBefore;
        const char16_t* kept;
        bool inCommentAfter;
    };
    // "<!-->" does not close, because the dashes of the opening cannot be reused, while "<!---->"
    // does. Text joined around a removed comment can form a new "<!--" that is removed as well. A
    // lone "-->" outside a comment stays, as do a stray '<' and an incomplete "<!-".
    const Case cases[] = {
        {u"a<!-- x -->b", false, u"ab", false},
        {u"a<!--x-->b<!--y-->c", false, u"abc", false},
        {u"<A>x</A><!-- offen", false, u"<A>x</A>", true},
        {u"noch Kommentar <A>", true, u"", true},
        {u"Ende --> <A>", true, u" <A>", false},
        {u"Ende --> a <!-- neu", true, u" a ", true},
        {u"a<!-->b", false, u"a", true},
        {u"a<!---->b", false, u"ab", false},
        {u"a<!<!-- x -->-- y -->b", false, u"ab", false},
        {u"x<!-<!-- c -->-y-->z", false, u"xz", false},
        {u"x<<!-- c -->!-- y -->z", false, u"xz", false},
        {u"a --> b", false, u"a --> b", false},
        {u"a<<!-- x -->b", false, u"a<b", false},
        {u"a<!-", false, u"a<!-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        bool inComment = c.inCommentBefore;
        // `kept` starts with other text to show that the result holds only this line's kept part.
        QString kept = QStringLiteral("left from an earlier line");
        EXPECT_EQ(RemoveComments(QStringView(c.line), inComment, kept).toString(),
                  QString::fromUtf16(c.kept));
        EXPECT_EQ(inComment, c.inCommentAfter);
    }
}

TEST(LineFilter, PassesOverExactlyTheSevenInlineTags) {
    const QString written = QStringLiteral("<br/><i></i><b></b><u></u>");
    // All seven inline tags together yield no tag start and no tag end.
    EXPECT_EQ(FindTagStart(written, 0), -1);
    EXPECT_EQ(FindTagEnd(written, 0), -1);

    // Uppercase, a missing or spaced slash, a different tag, extra slashes and combined letters
    // make an ordinary tag: it starts at 0 and ends at the last character.
    for (const QString& other :
         {QStringLiteral("<B>"), QStringLiteral("<br>"), QStringLiteral("<br />"),
          QStringLiteral("<I>"), QStringLiteral("<p>"), QStringLiteral("</br/>"),
          QStringLiteral("<bi>"), QStringLiteral("<//b>")}) {
        EXPECT_EQ(FindTagStart(other, 0), 0);
        EXPECT_EQ(FindTagEnd(other, 0), other.size() - 1);
    }
}

TEST(LineFilter, FindsTheTagAroundInlineTags) {
    struct Case {
        const char16_t* text;
        qsizetype from;
        qsizetype start;
        qsizetype end;
    };
    // Examples: in "<i>>" the inline tag is skipped, so the lone '>' at 3 is an end with no start.
    // In "</u<u>>" the "</u" is no inline tag, so the tag starts at 0 and, with "<u>" skipped,
    // ends at 6.
    const Case cases[] = {
        {u"a<b>b</b><TEXT x=\"<i>\">", 0, 9, 22},
        {u"<i>>", 0, -1, 3},
        {u"<<b>>", 0, 0, 4},
        {u"x<TEXT>", 1, 1, 6},
        {u"</u<u>>", 0, 0, 6},
        {u"<br/<br/>>", 0, 0, 9},
        // Inline tags cut off by the line's end, and one cut off by the search's start.
        {u"a<br/", 0, 1, -1},
        {u"x</b", 0, 1, -1},
        {u"<i>x>", 1, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(FindTagStart(QString::fromUtf16(c.text), c.from), c.start);
        EXPECT_EQ(FindTagEnd(QString::fromUtf16(c.text), c.from), c.end);
    }
}

TEST(LineFilter, RecognisesMarkerLines) {
    // Case does not matter, and a tab, spaces and a carriage return around the marker are allowed.
    EXPECT_TRUE(IsMarkerLine(u" \t<![cdata[ \r", u"<![CDATA["));
    EXPECT_TRUE(IsMarkerLine(u"]]>", u"]]>"));
    EXPECT_FALSE(IsMarkerLine(u"<![CDATA[x", u"<![CDATA["));
    // A no-break space does not count as a blank, and an empty line is no marker.
    EXPECT_FALSE(IsMarkerLine(u"\u00A0]]>", u"]]>"));
    EXPECT_FALSE(IsMarkerLine(u"", u"]]>"));
}

} // namespace
} // namespace morvek::xml
