/*
 * Paints the caption strip in a darker highlight gradient, with its text in a bold font scaled up
 * from the widget's own font. SetText also sets the accessible name so the caption can be read
 * out. The size hints are measured in that same scaled font.
 */
#include "ui/navigation/bar_caption.h"

#include "ui/navigation/bar_colours.h"

#include <QFontMetrics>
#include <QPainter>

namespace morvek::ui {
namespace {

constexpr int kTextIndent = 8;
// A font of 12 pt becomes 15 pt, and one of 16 px becomes 20 px.
constexpr qreal kFontScale = 1.25;

} // namespace

BarCaption::BarCaption(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BarCaption::SetText(const QString& newText) {
    text = newText;
    setAccessibleName(text);
    update();
}

QSize BarCaption::sizeHint() const {
    const QFontMetrics metrics(CaptionFont());
    return {kTextIndent * 2 + metrics.horizontalAdvance(text), metrics.height() * 3 / 2};
}

QSize BarCaption::minimumSizeHint() const {
    // May shrink to zero width; paintEvent then elides the text.
    return {0, sizeHint().height()};
}

void BarCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The face is the palette's highlight made darker, so it follows the application look.
    const QColor face = palette().color(QPalette::Highlight).darker(125);
    painter.fillRect(rect(), FaceGradient(rect(), face));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.setFont(CaptionFont());
    const QRect textRect = rect().adjusted(kTextIndent, 0, -kTextIndent, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

// Derived from the widget's font each time, so that it follows the application font.
QFont BarCaption::CaptionFont() const {
    QFont captionFont = font();
    captionFont.setBold(true);
    // pixelSize() is not positive for a font given in points, so only the unit that is set gets
    // scaled.
    if (captionFont.pixelSize() > 0) {
        captionFont.setPixelSize(qRound(captionFont.pixelSize() * kFontScale));
    } else {
        captionFont.setPointSizeF(captionFont.pointSizeF() * kFontScale);
    }
    return captionFont;
}

} // namespace morvek::ui
