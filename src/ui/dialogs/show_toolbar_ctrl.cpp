/*
 * Shows a picture strip cut into square cells, with a numbered box under each cell and a
 * horizontal scroll bar of its own. LoadStrip scales the picture and derives the cell size and the
 * cell count from it. LayOut sets the scroll range from how far the cells reach past the control's
 * width. paintEvent draws the strip shifted left by scrollPos, then the frames and the numbers;
 * cellSize, iconCount and scrollPos are the state these steps share.
 */
#include "ui/dialogs/show_toolbar_ctrl.h"

#include "ui/dialogs/dialog_control.h"
#include "ui/looks/application_look.h"

#include <QFontInfo>
#include <QPainter>
#include <QScrollBar>

namespace morvek::ui {
namespace {

constexpr int kNumberBoxHeight = 20;
constexpr int kCellsPerPage = 10;
// Above this many cells the numbers have three digits.
constexpr int kTwoDigitCells = 100;

} // namespace

CShowToolbarCtrl::CShowToolbarCtrl(QWidget* parent)
    : QWidget(parent), backColour(ColourFromRef(StyleBackgroundColour())),
      scrollBar(CreateControl<QScrollBar>(100, Qt::Horizontal, this)) {
    // The height is taken once, so LayOut and OnScrolled reserve the same strip at the bottom for
    // the bar.
    scrollBarHeight = scrollBar->sizeHint().height();
    scrollBar->setSingleStep(1);
    connect(scrollBar, &QScrollBar::valueChanged, this, &CShowToolbarCtrl::OnScrolled);
    LayOut();
}

CShowToolbarCtrl::~CShowToolbarCtrl() = default;

void CShowToolbarCtrl::LoadStrip(const QPixmap& picture, int scale) {
    bitmap = {};
    if (picture.isNull() || scale < 1) {
        update();
        return;
    }
    // Fast transformation samples the nearest pixel, which for a whole factor repeats each one.
    bitmap = scale == 1 ? picture
                        : picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
    // For example, a strip 16 px high and 320 px wide at scale 2 becomes 32×640, giving cellSize
    // 32 and iconCount 20. The integer division drops a partial cell at the right.
    cellSize = bitmap.height();
    iconCount = bitmap.width() / cellSize;
    LayOut();
}

void CShowToolbarCtrl::SetShowFrames(bool show) {
    showFrames = show;
    update();
}

void CShowToolbarCtrl::SetBackColour(const QColor& colour) {
    backColour = colour;
    update();
}

QFont CShowToolbarCtrl::NumberFont() const {
    QFont numbers = font();
    if (iconCount > kTwoDigitCells &&
        QFontMetrics(numbers).horizontalAdvance(QStringLiteral("999")) >= cellSize) {
        numbers.setPixelSize(qMax(1, QFontInfo(numbers).pixelSize() - 1));
    }
    return numbers;
}

void CShowToolbarCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CShowToolbarCtrl::paintEvent(QPaintEvent*) {
    if (iconCount == 0) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), backColour);
    // Translating lets the bitmap, frames and boxes all be drawn in strip coordinates, with the
    // scrolled-off part falling outside the widget.
    painter.translate(-scrollPos, 0);
    painter.drawPixmap(0, 0, bitmap);
    painter.setPen(Qt::black);
    if (showFrames) {
        PaintFrames(painter);
    }
    PaintNumbers(painter);
}

// The scroll bar runs along the bottom. It scrolls as far as the cells reach beyond the
// control, and starts at the strip's start again.
void CShowToolbarCtrl::LayOut() {
    scrollBar->setGeometry(0, height() - scrollBarHeight, width(), scrollBarHeight);
    // For example, 20 cells of 32 px in a control 500 px wide leave hidden = 140. The range is
    // then 0..140 and the page step is 320.
    const int hidden = cellSize * iconCount - width();
    // Resetting to 0 before the range changes puts the strip back at its start on every layout. If
    // the value changes, valueChanged reaches OnScrolled.
    scrollBar->setValue(0);
    if (hidden > 0) {
        scrollBar->setRange(0, hidden);
        scrollBar->setPageStep(cellSize * kCellsPerPage);
        scrollBar->show();
    } else {
        scrollBar->hide();
        scrollBar->setRange(0, 0);
    }
    // Reading the value back keeps scrollPos equal to the bar's position, which is 0 here.
    scrollPos = scrollBar->value();
    update();
}

void CShowToolbarCtrl::OnScrolled(int position) {
    // This skips the repaint when the position is already current, as after LayOut has set it
    // itself.
    if (position == scrollPos) {
        return;
    }
    scrollPos = position;
    // Only the area above the scroll bar is repainted; the bar paints itself.
    update(0, 0, width(), height() - scrollBarHeight);
}

// A line under the cells and one at the left of each.
void CShowToolbarCtrl::PaintFrames(QPainter& painter) const {
    // The line lies at y = cellSize, just below the pictures, and runs to the strip's last pixel.
    painter.drawLine(0, cellSize, cellSize * iconCount - 1, cellSize);
    for (int i = 0; i < iconCount; ++i) {
        painter.drawLine(i * cellSize, 0, i * cellSize, cellSize - 1);
    }
}

// Neighbouring boxes share their edge.
void CShowToolbarCtrl::PaintNumbers(QPainter& painter) const {
    painter.setFont(NumberFont());
    painter.setBrush(backColour);
    for (int i = 0; i < iconCount; ++i) {
        // The box is one pixel wider than a cell, so the outline drawn from the adjusted rectangle
        // ends on the x where the next box begins. The text shows the cell's index, starting at 0.
        const QRect box(i * cellSize, cellSize, cellSize + 1, kNumberBoxHeight);
        if (showFrames) {
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, QString::number(i));
    }
}

} // namespace morvek::ui
