/*
 * A checkable tab button for one category. The label comes from the category, and auto-exclusivity
 * among sibling tabs keeps at most one checked. The tab paints its text and, only while unchecked
 * and under the mouse, a translucent rounded mark.
 */
#include "ui/ribbon/ribbon_tab.h"

#include "ui/ribbon/ribbon_category.h"
#include "ui/ribbon/ribbon_paint.h"

#include <QPainter>
#include <QPainterPath>

namespace morvek::ui {

RibbonTab::RibbonTab(RibbonCategory* shownCategory, QWidget* parent)
    : QAbstractButton(parent), category(shownCategory) {
    setText(category->Label());
    setCheckable(true);
    // Checking one tab unchecks the other auto-exclusive tabs that share its parent.
    setAutoExclusive(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize RibbonTab::sizeHint() const {
    // The tab adds 28 pixels of horizontal padding around the text and 9 pixels above the font
    // height.
    return {fontMetrics().horizontalAdvance(text()) + 28, fontMetrics().height() + 9};
}

void RibbonTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    if (!isChecked() && underMouse()) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The area extends 3 pixels past the bottom, so the lower rounded corners are clipped and
        // the mark looks open toward the page.
        const QRectF area = QRectF(rect()).adjusted(0.5, 1.5, -0.5, 3);
        shape.addRoundedRect(area, 3, 3);
        QColor fill = pal.color(QPalette::Light);
        fill.setAlpha(110);
        painter.fillPath(shape, fill);
        painter.setPen(Mix(pal.color(QPalette::Window), pal.color(QPalette::Dark), 0.3));
        painter.drawPath(shape);
    }
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(rect().adjusted(0, 1, 0, 0), Qt::AlignCenter, text());
}

} // namespace morvek::ui
