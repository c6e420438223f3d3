/*
 * Draws one entry of the main panel from its bound action and keeps it in step with that action.
 * The constructor connects the action's `changed` signal to ShowAction, which copies the enabled
 * state and tooltip and repaints. sizeHint and paintEvent both branch on the kind, and paintEvent
 * hands the label of a large or detailed entry to PaintLargeText or PaintDetailedText. Key gives
 * the letter the panel matches key presses against, preferring a set key tip over the mnemonic in
 * the action text.
 */
#include "ui/ribbon/main_panel_item.h"

#include "ui/ribbon/ribbon_paint.h"

#include <QAction>
#include <QPainter>

namespace morvek::ui {
namespace {

constexpr int kLargeImage = 32;
constexpr int kDetailedWidth = 300;
constexpr int kTextFlags = Qt::TextShowMnemonic | Qt::AlignLeft;

// Takes the character after the first ampersand: "&Open" gives "O", "&&x" gives "&", and text with
// no ampersand or with one only at its end gives an empty string.
QString Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1) : QString();
}

} // namespace

MainPanelItem::MainPanelItem(QAction* boundAction, Kind itemKind, QWidget* parent)
    : QAbstractButton(parent), action(boundAction), kind(itemKind) {
    // The item never takes keyboard focus, so key presses are left to the panel.
    setFocusPolicy(Qt::NoFocus);
    // Makes the item repaint when the mouse enters or leaves it, which paintEvent needs for its
    // underMouse check.
    setAttribute(Qt::WA_Hover);
    connect(action, &QAction::changed, this, &MainPanelItem::ShowAction);
    ShowAction();
}

void MainPanelItem::ShowAction() {
    setEnabled(action->isEnabled());
    // A detailed item already shows its description under the label, so it gets no tooltip.
    setToolTip(kind == Kind::Detailed ? QString() : action->toolTip());
    update();
}

QString MainPanelItem::Key() const {
    return keyTip.isEmpty() ? Mnemonic(action->text()) : keyTip;
}

// For example, a label 60 pixels wide gives 32 + 16 + 60 + 40 = 148 by 40 for a large item. A
// compact item is 16 + 14 + 60 + 10 = 100 by 24. A detailed item is always 300 wide and 40 plus
// one line of text high.
QSize MainPanelItem::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    switch (kind) {
    case Kind::Large:
        return {kLargeImage + 16 + metrics.horizontalAdvance(action->text()) + 40, kLargeImage + 8};
    case Kind::Detailed:
        return {kDetailedWidth, kLargeImage + 8 + metrics.height()};
    case Kind::Compact:
        break;
    }
    return {16 + 14 + metrics.horizontalAdvance(action->text()) + 10, 24};
}

void MainPanelItem::enterEvent(QEnterEvent* event) {
    // Emitted before the base handling, so the panel can switch its right side to this item's page
    // as soon as the mouse arrives.
    emit Hovered();
    QAbstractButton::enterEvent(event);
}

void MainPanelItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    const bool enabled = isEnabled();
    // A compact item first gets a framed, rounded button face, and the hot background is painted
    // over it.
    if (kind == Kind::Compact) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(FrameColour(pal));
        painter.setBrush(Mix(pal.color(QPalette::Button), pal.color(QPalette::Light), 0.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    // A disabled item never lights up, whether pressed or under the mouse.
    const HotState state = !enabled       ? HotState::Normal
                           : isDown()     ? HotState::Pressed
                           : underMouse() ? HotState::Hover
                                          : HotState::Normal;
    PaintHotBackground(painter, QRectF(rect()).adjusted(1, 1, -1, -1), pal, state);
    painter.setPen(
        pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    if (kind == Kind::Compact) {
        action->icon().paint(&painter, QRect(6, (height() - 16) / 2, 16, 16), Qt::AlignCenter,
                             mode);
        painter.drawText(rect().adjusted(28, 0, 0, 0), kTextFlags | Qt::AlignVCenter,
                         action->text());
        return;
    }
    const QRect image(6, 4, kLargeImage, kLargeImage);
    action->icon().paint(&painter, image, Qt::AlignCenter, mode);
    // The text starts 10 pixels right of the image's last column (x 37), that is at x 47, with 4
    // pixels kept at the top and bottom and 6 at the right.
    const QRect text = rect().adjusted(image.right() + 10, 4, -6, -4);
    if (kind == Kind::Large) {
        PaintLargeText(painter, text);
    } else {
        PaintDetailedText(painter, text);
    }
}

void MainPanelItem::PaintLargeText(QPainter& painter, const QRect& area) const {
    painter.drawText(area, kTextFlags | Qt::AlignVCenter, action->text());
    if (!hasSubMenu) {
        return;
    }
    // A small right-pointing triangle, 8 pixels tall and centred vertically, marks an item with a
    // sub-menu; its point sits 9 pixels from the right edge.
    const QPointF tip(width() - 10, height() / 2.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(
        QPolygonF{tip + QPointF(-3, -4), tip + QPointF(-3, 4), tip + QPointF(1, 0)});
}

void MainPanelItem::PaintDetailedText(QPainter& painter, const QRect& area) const {
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(area, kTextFlags | Qt::AlignTop, action->text());
    painter.setFont(font());
    // The description starts one bold line plus one pixel below the top of the label and wraps
    // within the remaining area.
    const QRect description = area.adjusted(0, QFontMetrics(bold).height() + 1, 0, 0);
    painter.drawText(description, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     action->statusTip());
}

} // namespace morvek::ui
