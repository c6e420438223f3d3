#include "ui/controls/my_titel.h"
#include "ui/dialogs/dlg_show_icon.h"
#include "ui/dialogs/show_toolbar_ctrl.h"
#include "ui/icons/icon_strip.h"
#include "ui/looks/application_look.h"
#include "ui/support/find_control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kFontPixels = 12;

struct StripCase {
    int id;
    int index; // in Strips()
    IconStrip source;
    int scale;
    int cellSize;
    int iconCount;
    bool smallerFont;
};

void PrintTo(const StripCase& c, std::ostream* out) {
    *out << "strip " << c.id;
}

std::string StripName(const testing::TestParamInfo<StripCase>& param) {
    return "Strip" + std::to_string(param.param.id);
}

const StripCase kStrips[] = {
    {1011, 0, IconStrip::Areas, 1, 24, 56, false},
    {1013, 1, IconStrip::Areas, 2, 48, 56, false},
    {1012, 2, IconStrip::Tree, 1, 16, 121, true},
    {1014, 3, IconStrip::Tree, 2, 32, 121, false},
};

// The part of a strip above its scroll bar, as the user sees it.
QImage Picture(CShowToolbarCtrl& strip) {
    return strip.grab(QRect(0, 0, strip.width(), strip.ScrollBar().y())).toImage();
}

// Whether every pixel of `area` has `colour`.
bool Only(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

// The centre of a part of a scroll bar (an arrow, the room beside the slider), where a user
// clicks it.
QPoint PartOf(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

// The icon gallery as the frame opens it, in a font of known size.
class DlgShowIconTest : public testing::Test {
protected:
    DlgShowIconTest() {
        QFont font = dialog.font();
        font.setPixelSize(kFontPixels);
        dialog.setFont(font);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    CShowToolbarCtrl& Strip(int index) const { return *dialog.Strips()[index]; }
    template <typename Control>
    Control* Find(int id) const {
        return test::FindControl<Control>(dialog, id);
    }

    // The number box of cell `cell`, scrolled into view, as the user sees it.
    QImage SeenBox(CShowToolbarCtrl& strip, int cell) const {
        strip.ScrollBar().setValue(cell * strip.CellSize());
        const int x = cell * strip.CellSize() - strip.ScrollPos();
        return strip.grab(QRect(x, strip.CellSize(), strip.CellSize() + 1, 20))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A number box as it should look: framed, on the strip's colour, its number centred.
    static QImage ExpectedBox(const CShowToolbarCtrl& strip, int number) {
        QImage box(strip.CellSize() + 1, 20, QImage::Format_RGB32);
        box.fill(strip.BackColour());
        QPainter painter(&box);
        painter.setPen(Qt::black);
        painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
        painter.setFont(strip.NumberFont());
        painter.drawText(box.rect(), Qt::AlignCenter, QString::number(number));
        return box;
    }

    CDlgShowIcon dialog{nullptr};
};

class DlgShowIconStrip : public DlgShowIconTest, public testing::WithParamInterface<StripCase> {};

TEST_P(DlgShowIconStrip, ShowsItsIconsInCellsOfTheirSize) {
    const StripCase& c = GetParam();
    CShowToolbarCtrl& strip = Strip(c.index);
    EXPECT_EQ(Find<CShowToolbarCtrl>(c.id), &strip);
    EXPECT_EQ(strip.CellSize(), c.cellSize);
    EXPECT_EQ(strip.IconCount(), c.iconCount);
    // Enlarged by repeating every pixel, without smoothing.
    const QImage source = StripPicture(c.source).toImage();
    const QImage shown = strip.Bitmap().toImage();
    ASSERT_EQ(shown.size(), source.size() * c.scale);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(shown.pixel(x, y), source.pixel(x / c.scale, y / c.scale)) << x << "," << y;
        }
    }
}

TEST_P(DlgShowIconStrip, NumbersTheCellsFromZero) {
    const StripCase& c = GetParam();
    CShowToolbarCtrl& strip = Strip(c.index);
    for (const int cell : {0, 9, c.iconCount - 1}) {
        EXPECT_EQ(SeenBox(strip, cell), ExpectedBox(strip, cell)) << "cell " << cell;
    }
}

// "999" does not fit into a cell of 16 pixels, but into one of 32.
TEST_P(DlgShowIconStrip, TakesASmallerFontOnlyWhereThreeDigitsDoNotFit) {
    const StripCase& c = GetParam();
    EXPECT_EQ(QFontInfo(Strip(c.index).NumberFont()).pixelSize(),
              c.smallerFont ? kFontPixels - 1 : kFontPixels);
}

// One pixel an arrow click, ten cells a click beside the slider; the picture moves with it.
TEST_P(DlgShowIconStrip, ScrollsByOnePixelAndByTenCells) {
    const StripCase& c = GetParam();
    CShowToolbarCtrl& strip = Strip(c.index);
    QScrollBar& bar = strip.ScrollBar();
    ASSERT_TRUE(bar.isVisible());
    const QImage atStart = Picture(strip);
    const struct {
        QStyle::SubControl part;
        int position;
    } clicks[] = {{QStyle::SC_ScrollBarAddLine, 1},
                  {QStyle::SC_ScrollBarAddPage, 1 + 10 * c.cellSize},
                  {QStyle::SC_ScrollBarSubLine, 10 * c.cellSize},
                  {QStyle::SC_ScrollBarSubPage, 0}};
    for (const auto& click : clicks) {
        QTest::mouseClick(&bar, Qt::LeftButton, {}, PartOf(bar, click.part));
        ASSERT_EQ(strip.ScrollPos(), click.position);
        const int width = strip.width() - click.position;
        const QImage seen = Picture(strip);
        EXPECT_EQ(seen.copy(0, 0, width, seen.height()),
                  atStart.copy(click.position, 0, width, atStart.height()))
            << "at " << click.position;
    }
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(strip.ScrollPos(), c.cellSize * c.iconCount - strip.width());
}

INSTANTIATE_TEST_SUITE_P(DlgShowIcon, DlgShowIconStrip, testing::ValuesIn(kStrips), StripName);

// The host's dialog font is wider than the one the template was made for.
TEST(DlgShowIconOpening, ShowsTheWholeDescriptionAndKeepsTheButtonsApart) {
    const CDlgShowIcon dialog(nullptr);
    const auto* description = test::FindControl<CMyTitel>(dialog, 1004);
    EXPECT_LE(description->heightForWidth(description->width()), description->height());
    const QWidget* row[] = {test::FindControl<QPushButton>(dialog, 1015),
                            test::FindControl<QCheckBox>(dialog, 1016),
                            test::FindControl<QPushButton>(dialog, 2)};
    for (std::size_t i = 1; i < std::size(row); ++i) {
        EXPECT_GT(row[i]->x(), row[i - 1]->geometry().right()) << i;
    }
}

// The description and the group boxes stretch to 8 pixels from the edges, the strips 8 pixels
// further in; tops, heights and the buttons stay, and every strip is back at its start.
TEST_F(DlgShowIconTest, StretchesOnEverySizeAndScrollsBackToTheStart) {
    std::vector<QWidget*> wide{Find<QWidget>(1004), Find<QGroupBox>(1017), Find<QGroupBox>(1018)};
    std::vector<QRect> before;
    for (const QWidget* control : wide) {
        before.push_back(control->geometry());
    }
    const QPoint buttonAt = Find<QPushButton>(1015)->pos();
    for (const int wider : {80, -40}) {
        for (CShowToolbarCtrl* strip : dialog.Strips()) {
            strip->ScrollBar().setValue(100);
            ASSERT_EQ(strip->ScrollPos(), 100);
        }
        const int width = dialog.width() + wider;
        dialog.resize(width, dialog.height());
        for (std::size_t i = 0; i < wide.size(); ++i) {
            EXPECT_EQ(wide[i]->geometry(), QRect(8, before[i].y(), width - 16, before[i].height()));
        }
        for (CShowToolbarCtrl* strip : dialog.Strips()) {
            EXPECT_EQ(strip->x(), 16);
            EXPECT_EQ(strip->width(), width - 32);
            EXPECT_EQ(strip->ScrollPos(), 0);
            EXPECT_EQ(strip->ScrollBar().value(), 0);
        }
        EXPECT_EQ(Find<QPushButton>(1015)->pos(), buttonAt);
    }
}

// Without frames the lines and the boxes' edges go; the numbers stay.
TEST_F(DlgShowIconTest, MitRahmenSwitchesTheFramesOfAllStrips) {
    QCheckBox* frames = Find<QCheckBox>(1016);
    ASSERT_TRUE(frames->isChecked());
    for (const bool shown : {false, true}) {
        QTest::mouseClick(frames, Qt::LeftButton, {}, QPoint(6, frames->height() / 2));
        ASSERT_EQ(frames->isChecked(), shown);
        for (CShowToolbarCtrl* strip : dialog.Strips()) {
            EXPECT_EQ(strip->ShowFrames(), shown);
            const QImage seen = Picture(*strip);
            const int cell = strip->CellSize();
            const QColor line = shown ? QColor(Qt::black) : strip->BackColour();
            // Over the icons the line hides their transparent edge.
            EXPECT_EQ(Only(seen, QRect(cell, 0, 1, cell), Qt::black), shown) << "cell line";
            EXPECT_TRUE(Only(seen, QRect(0, cell, seen.width(), 1), line)) << "line under cells";
            EXPECT_TRUE(Only(seen, QRect(cell, cell, 1, 20), line)) << "box edge";
            EXPECT_FALSE(Only(seen, QRect(1, cell + 1, cell - 1, 18), strip->BackColour()))
                << "the number";
        }
    }
}

struct ColourCase {
    const char* name;
    QColor chosen; // invalid: the colour dialog was cancelled
};

class DlgShowIconColour : public DlgShowIconTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(DlgShowIconColour, FarbeRecoloursAllFourStrips) {
    const ColourCase& c = GetParam();
    const QColor face = ColourFromRef(StyleBackgroundColour());
    std::vector<QColor> offered;
    dialog.SetColourChooser([&](const QColor& initial, QWidget*) {
        offered.push_back(initial);
        return c.chosen;
    });
    Strip(0).SetBackColour(QColor(1, 2, 3));
    QTest::mouseClick(Find<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(offered, std::vector<QColor>{QColor(1, 2, 3)});
    const QColor expected = c.chosen.isValid() ? c.chosen : face;
    for (int i = 1; i < 4; ++i) {
        CShowToolbarCtrl& strip = Strip(i);
        EXPECT_EQ(strip.BackColour(), expected) << i;
        EXPECT_EQ(Picture(strip).pixelColor(2, strip.CellSize() + 2), expected) << i;
    }
    // The choice lasts as long as the dialog.
    const CDlgShowIcon next(nullptr);
    for (const CShowToolbarCtrl* strip : next.Strips()) {
        EXPECT_EQ(strip->BackColour(), face);
    }
}

INSTANTIATE_TEST_SUITE_P(DlgShowIcon, DlgShowIconColour,
                         testing::Values(ColourCase{"Chosen", QColor(10, 200, 30)},
                                         ColourCase{"Cancelled", QColor()}),
                         [](const testing::TestParamInfo<ColourCase>& param) {
                             return std::string(param.param.name);
                         });

// A strip of 5 cells of 10 pixels: 50 pixels of cells.
class ShowToolbarCtrlTest : public testing::Test {
protected:
    ShowToolbarCtrlTest() {
        QPixmap picture(50, 10);
        picture.fill(Qt::darkGreen);
        strip.LoadStrip(picture, 1);
    }
    CShowToolbarCtrl strip;
};

// The scroll bar reaches exactly the cells beyond the control, down to the last pixel.
TEST_F(ShowToolbarCtrlTest, ScrollsOnlyWhenTheCellsReachBeyondTheControl) {
    const struct {
        int width;
        int maximum; // 0: no scroll bar
    } cases[] = {{30, 20}, {49, 1}, {50, 0}, {80, 0}};
    strip.show();
    for (const auto& c : cases) {
        strip.resize(c.width, 60);
        EXPECT_EQ(strip.ScrollBar().isVisible(), c.maximum > 0) << c.width;
        EXPECT_EQ(strip.ScrollBar().maximum(), c.maximum) << c.width;
        EXPECT_EQ(strip.ScrollBar().pageStep(), 100) << c.width;
        EXPECT_EQ(strip.ScrollBar().geometry(),
                  QRect(0, 60 - strip.ScrollBar().height(), c.width, strip.ScrollBar().height()));
    }
}

TEST_F(ShowToolbarCtrlTest, APictureThatCannotBeLoadedLeavesNoPicture) {
    for (const auto& [picture, scale] : {std::pair{QPixmap(), 1}, std::pair{QPixmap(20, 10), 0}}) {
        strip.LoadStrip(picture, scale);
        EXPECT_TRUE(strip.Bitmap().isNull());
        EXPECT_EQ(strip.CellSize(), 10);
        EXPECT_EQ(strip.IconCount(), 5);
    }
    const CShowToolbarCtrl empty;
    EXPECT_EQ(empty.IconCount(), 0);
    EXPECT_FALSE(empty.ScrollBar().isVisibleTo(&empty));
}

} // namespace
} // namespace morvek::ui
