/*
 * Renders CMyTitel into images and inspects their pixels. A long text must wrap into several lines
 * inside a 5-pixel margin on a light blue ground, with white behind the characters. Narrower
 * widths must ask for more height. Every ampersand must add drawn width, so none is swallowed from
 * the text.
 */
#include "ui/controls/my_titel.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

// The ground of the margin and of the space beside the lines.
const QColor kGround(210, 210, 255);

// The widget is sized and grabbed without being shown.
QImage Render(const QString& text, QSize size) {
    CMyTitel titel;
    titel.SetText(text);
    titel.resize(size);
    return titel.grab().toImage();
}

// Lightness runs from 0 to 255, so only the darker half counts as ink.
bool IsInk(const QColor& colour) {
    return colour.lightness() < 128;
}

// The columns from the first to the last one holding ink, 0 when there is none.
int InkWidth(const QImage& image) {
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsInk(image.pixelColor(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // Ink in columns 3 through 7 gives 7 - 3 + 1 = 5.
    return last < first ? 0 : last - first + 1;
}

// The text lines the ink falls into, counted as runs of rows with ink.
int InkLines(const QImage& image) {
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            ink = IsInk(image.pixelColor(x, y));
        }
        // A line is counted where an inked row follows an empty one. Ink in rows 10 to 20 and 25
        // to 35 gives 2.
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    return lines;
}

TEST(MyTitelTest, WrapsALongTextInsideTheMarginOnTheLightBlueGround) {
    // The long underscored word has no break point, so the test also shows that it does not spill
    // into the margin.
    const QString text = QStringLiteral(
        "Die Umgebungsvariablen des Programms werden hier mit ihren aktuellen Werten angezeigt, "
        "damit sie in Pfaden und Links verwendet werden k\u00f6nnen. Ein ausgesprochen "
        "langes_Wort_ohne_jede_Gelegenheit_zum_Umbrechen steht am Ende.");
    const QSize size(220, 200);
    const QImage image = Render(text, size);

    QSet<QRgb> inside;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Any pixel within 5 of an edge must be exactly the ground colour.
            const bool margin = x < 5 || y < 5 || x >= size.width() - 5 || y >= size.height() - 5;
            if (margin) {
                ASSERT_EQ(image.pixelColor(x, y), kGround) << x << "," << y;
            } else {
                inside.insert(image.pixel(x, y));
            }
        }
    }
    // At 220 pixels wide the text must need at least four lines.
    EXPECT_GE(InkLines(image), 4);
    EXPECT_TRUE(inside.contains(qRgb(255, 255, 255))) << "white behind the characters";
    EXPECT_TRUE(inside.contains(kGround.rgb())) << "the ground beside the lines";
}

TEST(MyTitelTest, AsksForMoreHeightWhenNarrower) {
    CMyTitel titel;
    titel.SetText(QStringLiteral("Ein Text mit mehreren W\u00f6rtern, der umbrechen muss."));
    EXPECT_TRUE(titel.hasHeightForWidth());
    // At 80 pixels more lines are needed than at 600, so the height asked for must be greater.
    EXPECT_GT(titel.heightForWidth(80), titel.heightForWidth(600));
    EXPECT_EQ(titel.text(),
              QStringLiteral("Ein Text mit mehreren W\u00f6rtern, der umbrechen muss."));
}

TEST(MyTitelTest, ShowsAmpersandsAsTheyAre) {
    const QSize size(300, 40);
    // At 300 by 40, each text fits on one line, so the width of its ink tracks the characters
    // drawn.
    const int plain = InkWidth(Render(QStringLiteral("xx"), size));
    const int one = InkWidth(Render(QStringLiteral("x&x"), size));
    const int two = InkWidth(Render(QStringLiteral("x&&x"), size));
    EXPECT_GT(one, plain);
    EXPECT_GT(two, one);
}

} // namespace
} // namespace morvek::ui
