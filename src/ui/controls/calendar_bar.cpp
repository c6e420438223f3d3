/*
 * Draws the calendar pane. A child calendar widget fills the upper part, and the pane paints the
 * heading band and the entry band below it itself. resizeEvent places the calendar and fixes
 * headingTop, which paintEvent then uses, so both bands follow the bottom edge as the pane changes
 * height.
 */
#include "ui/controls/calendar_bar.h"

#include "base/string_table.h"
#include "ui/icons/icon_strip.h"
#include "ui/looks/application_look.h"

#include <QCalendarWidget>
#include <QPainter>

namespace morvek::ui {
namespace {

constexpr int kCalendarMargin = 10;
constexpr int kCalendarRoom = 100;
constexpr int kHeadingAboveBottom = 70;
constexpr int kHeadingTextInset = 10;
constexpr int kEntryGap = 5;
constexpr int kEntryImageLeft = 20;
constexpr int kEntryTextAfterImage = 20;
constexpr int kEntryImage = 3;

} // namespace

CCalendarBar::CCalendarBar(QWidget* parent) : QWidget(parent), calendar(new QCalendarWidget(this)) {
    calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    // paintEvent fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CCalendarBar::~CCalendarBar() = default;

int CCalendarBar::HeadingTop() const {
    return headingTop;
}

QCalendarWidget* CCalendarBar::Calendar() const {
    return calendar;
}

void CCalendarBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // For a pane 400 pixels high, the calendar spans y 10 to 310 and the heading starts at 330,
    // which leaves a 20-pixel gap.
    calendar->setGeometry(kCalendarMargin, kCalendarMargin, width() - 2 * kCalendarMargin,
                          height() - kCalendarRoom);
    headingTop = height() - kHeadingAboveBottom;
}

void CCalendarBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColourFromRef(StyleBackgroundColour()));
    const QRect heading(0, headingTop, width(), BandHeight());
    PaintHeading(painter, heading);
    // QRect::bottom() is the last row inside the band, hence the +1. A 24-pixel heading at 330
    // puts the entry at 330 + 24 + 5 = 359.
    PaintCalendarEntry(painter, QRect(0, heading.bottom() + 1 + kEntryGap, width(), BandHeight()));
}

// One and a half text heights.
int CCalendarBar::BandHeight() const {
    // A 16-pixel font gives 24-pixel bands; integer division drops a half, so 15 gives 22.
    return fontMetrics().height() * 3 / 2;
}

void CCalendarBar::PaintHeading(QPainter& painter, const QRect& band) const {
    const QColor face = ColourFromRef(StyleBackgroundColour());
    // A vertical gradient runs from slightly lighter to slightly darker than the face colour,
    // framed by darker lines at top and bottom.
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, face.lighter(112));
    shade.setColorAt(1, face.darker(108));
    painter.fillRect(band, shade);
    painter.setPen(face.darker(150));
    painter.drawLine(band.topLeft(), band.topRight());
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text = band.adjusted(kHeadingTextInset, 0, -kHeadingTextInset, 0);
    // The heading is cut with an ellipsis so it stays on one line in a narrow pane.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(base::LoadString(base::IDS_OWN_CALENDARS),
                                              Qt::ElideRight, text.width()));
}

void CCalendarBar::PaintCalendarEntry(QPainter& painter, const QRect& band) const {
    painter.fillRect(band, QColor(255, 255, 213));
    const QPixmap image = StripPixmap(IconStrip::Calendar, kEntryImage);
    const int imageTop = band.top() + (band.height() - image.height()) / 2;
    // The image sits 20 pixels from the left edge and is centred vertically; the text starts 20
    // pixels further on, at x 40.
    painter.drawPixmap(kEntryImageLeft, imageTop, image);
    painter.setPen(Qt::black);
    const QRect text = band.adjusted(kEntryImageLeft + kEntryTextAfterImage, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     base::LoadString(base::IDS_CALENDAR));
}

} // namespace morvek::ui
