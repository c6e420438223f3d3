/*
 * Paints a round glossy button with a picture centred on it. The fill is a radial gradient built
 * from a colour that mixes the palette's highlight and window colours. That colour is darkened
 * while the button is pressed and mixed toward the light colour while the mouse is over it.
 */
#include "ui/ribbon/application_button.h"

#include "ui/ribbon/ribbon_paint.h"

#include <QPainter>
#include <QRadialGradient>

namespace morvek::ui {

ApplicationButton::ApplicationButton(const QPixmap& image, QWidget* parent)
    : QAbstractButton(parent), picture(image) {
    // The fixed size matches the 45 by 45 sizeHint, and WA_Hover makes Qt repaint the button when
    // the mouse enters or leaves, so the hover shade follows the mouse.
    setFixedSize(45, 45);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void ApplicationButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = palette();
    const QColor light = pal.color(QPalette::Light);
    QColor accent = Mix(pal.color(QPalette::Highlight), pal.color(QPalette::Window), 0.35);
    if (isDown()) {
        accent = accent.darker(115);
    } else if (underMouse()) {
        accent = Mix(accent, light, 0.25);
    }
    const QRectF circle = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // The gradient centre sits 30% of the height below the middle, with a radius of 70% of the
    // width; for the 42-pixel circle that is 12.6 below centre with radius 29.4.
    QRadialGradient fill(circle.center() + QPointF(0, circle.height() * 0.3), circle.width() * 0.7);
    fill.setColorAt(0.0, Mix(accent, light, 0.55));
    fill.setColorAt(0.6, accent);
    fill.setColorAt(1.0, accent.darker(120));
    painter.setPen(QPen(Mix(accent, pal.color(QPalette::Shadow), 0.35), 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    // A soft gloss over the upper half.
    QLinearGradient gloss(circle.topLeft(), QPointF(circle.left(), circle.center().y()));
    QColor shine = light;
    shine.setAlpha(150);
    gloss.setColorAt(0.0, shine);
    shine.setAlpha(0);
    gloss.setColorAt(1.0, shine);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // Inset 4 pixels at the sides and 2 at the top, with the bottom pulled up to just past the
    // middle: for height 42 the gloss is 42-2-19 = 21 pixels tall.
    painter.drawEllipse(circle.adjusted(4, 2, -4, -circle.height() / 2 + 2));
    // The picture is drawn at no more than 32 by 32 and centred; a 32-pixel picture in the
    // 45-pixel button starts at (45-32)/2 = 6.
    const QSize size = picture.deviceIndependentSize().toSize().boundedTo(QSize(32, 32));
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawPixmap(target, picture);
}

} // namespace morvek::ui
