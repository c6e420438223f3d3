/*
 * Checks that LineSource splits a device's bytes into lines. LinesOf drains a source over an
 * in-memory buffer, and the tests compare its lines with expected lists, first for short edge
 * cases and then for long input with mixed line ends.
 */
#include "xml/line_source.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace morvek::xml {
namespace {

QList<QByteArray> LinesOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineSource source(buffer);
    QList<QByteArray> lines;
    // Each view is copied at once with toByteArray, so the stored lines do not depend on what the
    // view points to after the next call.
    for (QByteArrayView line; source.Next(line);) {
        lines.append(line.toByteArray());
    }
    return lines;
}

TEST(LineSource, SplitsAtLineFeedsAndDropsOneCarriageReturnBeforeThem) {
    struct Case {
        QByteArray bytes;
        QList<QByteArray> lines;
    };
    // Empty input yields no line and a lone line feed yields one empty line. A last line without a
    // line feed is still returned, and a line feed at the end adds no empty line. Only the one
    // carriage return right before a line feed goes, so "a\r\r\nb" gives "a\r" and "b", while a
    // lone "\r" stays.
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb\rc", {"a\r", "b\rc"}},
        {QByteArray("a\0b\n", 4), {QByteArray("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(LinesOf(c.bytes), c.lines);
    }
}

// Lines that cross the blocks the source reads, and one longer than several blocks.
TEST(LineSource, KeepsLinesWholeAcrossBlocks) {
    QList<QByteArray> lines;
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i) {
        // i % 97 varies the run of x from 0 to 96, and the number makes each line unique; for
        // example, i = 98 gives "x98".
        lines.append(QByteArray(i % 97, 'x') + QByteArray::number(i));
        // Odd i ends in CR LF and even i in LF, so both endings occur throughout.
        bytes += lines.back() + (i % 2 != 0 ? "\r\n" : "\n");
    }
    // A 307200-byte line ending in CR LF follows, and "last" closes the input without any line
    // feed.
    lines.append(QByteArray(300 * 1024, 'y'));
    bytes += lines.back() + "\r\n";
    lines.append("last");
    bytes += "last";
    EXPECT_EQ(LinesOf(bytes), lines);
}

} // namespace
} // namespace morvek::xml
