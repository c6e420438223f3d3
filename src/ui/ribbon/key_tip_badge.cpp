/*
 * Draws a small rounded badge showing the upper-cased key text and places it over a target
 * element, inside the badge's parent widget. The constructor sizes the badge from the text in a
 * font 10% smaller than the default. PlaceOver relies on that size and on the badge having a
 * parent.
 */
#include "ui/ribbon/key_tip_badge.h"

#include "base/ascii.h"
#include "ui/ribbon/ribbon_paint.h"

#include <QPainter>

namespace morvek::ui {
namespace {

constexpr int kLargeElement = 40;

} // namespace

KeyTipBadge::KeyTipBadge(const QString& keyText, QWidget* parent) : QWidget(parent), keys(keyText) {
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);
    const QFontMetrics metrics(small);
    // The width is the text advance plus 8 pixels of padding, but never below 15; the height is
    // the font height plus 2.
    resize(std::max(metrics.horizontalAdvance(base::ToUpperAscii(keys)) + 8, 15),
           metrics.height() + 2);
    // Clicks pass through the badge to the element beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KeyTipBadge::PlaceOver(const QWidget* element) {
    const QRect area(element->mapTo(parentWidget(), QPoint(0, 0)), element->size());
    QPoint centre;
    // Tall elements (over 40 pixels) and narrow ones (under twice the badge width) get the badge
    // centred across them; others get it 11 pixels in from the left. In both cases the centre sits
    // a third of the badge height above the element's bottom, so for an 18-pixel badge it is 6
    // pixels above.
    if (area.height() > kLargeElement || area.width() < 2 * width()) {
        centre = {area.center().x(), area.bottom() - height() / 3};
    } else {
        centre = {area.left() + 11, area.bottom() - height() / 3};
    }
    QRect place(QPoint(0, 0), size());
    place.moveCenter(centre);
    const QRect bounds = parentWidget()->rect();
    // The clamps keep the badge inside the parent; std::max with 0 keeps the upper bound valid
    // when the badge is larger than the parent, pinning it to 0.
    place.moveLeft(std::clamp(place.left(), 0, std::max(0, bounds.width() - place.width())));
    place.moveTop(std::clamp(place.top(), 0, std::max(0, bounds.height() - place.height())));
    move(place.topLeft());
}

void KeyTipBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = palette();
    const QColor text = pal.color(QPalette::ToolTipText);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0.0, Mix(pal.color(QPalette::ToolTipBase), pal.color(QPalette::Light), 0.6));
    fill.setColorAt(1.0, pal.color(QPalette::ToolTipBase));
    painter.setPen(Mix(pal.color(QPalette::ToolTipBase), text, 0.45));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, base::ToUpperAscii(keys));
}

} // namespace morvek::ui
