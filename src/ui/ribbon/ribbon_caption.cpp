/*
 * A fixed-height text label that sizes itself to its text and paints it left-aligned, dimmed while
 * the widget is disabled.
 */
#include "ui/ribbon/ribbon_caption.h"

#include <QPainter>

namespace morvek::ui {

RibbonCaption::RibbonCaption(const QString& captionText, QWidget* parent)
    : QWidget(parent), text(captionText) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize RibbonCaption::sizeHint() const {
    // The 6 pixels cover the 3-pixel inset that paintEvent leaves on the left, plus 3 more on the
    // right.
    return {fontMetrics().horizontalAdvance(text) + 6, 22};
}

void RibbonCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect().adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace morvek::ui
