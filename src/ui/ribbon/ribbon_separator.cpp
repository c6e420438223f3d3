/*
 * Draws a vertical etched line: a dark line with a light line beside it, 4 pixels short of each
 * end, centred in a widget that stretches to the column's height.
 */
#include "ui/ribbon/ribbon_separator.h"

#include "ui/ribbon/ribbon_paint.h"

#include <QPainter>

namespace morvek::ui {

RibbonSeparator::RibbonSeparator(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void RibbonSeparator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    const int x = width() / 2;
    // A dark line next to the palette's light colour gives the groove look.
    painter.setPen(Mix(pal.color(QPalette::Window), pal.color(QPalette::Dark), 0.35));
    painter.drawLine(x, 4, x, height() - 4);
    painter.setPen(pal.color(QPalette::Light));
    painter.drawLine(x + 1, 4, x + 1, height() - 4);
}

} // namespace morvek::ui
