/*
 * Paints a text wrapped at word boundaries inside a 5-pixel margin on a light blue ground. It also
 * reports to layouts the height that text needs at a given width, so the panel grows with the
 * number of wrapped lines.
 */
#include "ui/controls/my_titel.h"

#include <QPainter>

namespace morvek::ui {
namespace {

constexpr int kMargin = 5;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int kHintWidth = 300;

QColor Ground() {
    return QColor(210, 210, 255);
}

} // namespace

CMyTitel::CMyTitel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

CMyTitel::~CMyTitel() = default;

void CMyTitel::SetText(const QString& text) {
    title = text;
    // updateGeometry makes layouts ask heightForWidth again for the new text; update repaints it.
    updateGeometry();
    update();
}

QString CMyTitel::text() const {
    return title;
}

QSize CMyTitel::sizeHint() const {
    return {kHintWidth, heightForWidth(kHintWidth)};
}

bool CMyTitel::hasHeightForWidth() const {
    return true;
}

int CMyTitel::heightForWidth(int width) const {
    // A height of 0x7FFF gives the text practically unbounded room, so boundingRect reports the
    // height wrapping needs; the top and bottom margins are then added back.
    const QRect area = TextRect(QRect(0, 0, width, 0x7FFF));
    return fontMetrics().boundingRect(area, kTextFlags, title).height() + 2 * kMargin;
}

void CMyTitel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Ground());
    const QRect textRect = TextRect(rect());
    painter.setClipRect(textRect);
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    // Opaque mode fills the area behind the glyphs with the white background.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.drawText(textRect, kTextFlags, title);
}

QRect CMyTitel::TextRect(const QRect& area) const {
    return area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

} // namespace morvek::ui
