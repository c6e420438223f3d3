/*
 * Sizes and paints a tool button bound to one action in one of four sizes and manages an optional
 * drop menu. A click on a whole-button menu opens it, while a left press in a split button's arrow
 * part opens it instead of pressing the button. menuShown is set when the menu pops up and cleared
 * when it hides, which keeps the button drawn pressed while its menu is open. sizeHint and the
 * paint methods share LabelLines, ArrowPart and HasArrow, so the measured and drawn layouts agree.
 */
#include "ui/ribbon/ribbon_button.h"

#include "ui/ribbon/ribbon_paint.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace morvek::ui {
namespace {

constexpr int kLargeHeight = 68;
constexpr int kSmallHeight = 22;
constexpr int kArrowWidth = 12;
constexpr int kLargeImage = 32;
constexpr int kSmallImage = 16;

} // namespace

RibbonButton::RibbonButton(QAction* action, Size buttonSize, QWidget* parent)
    : QToolButton(parent), size(buttonSize) {
    // The action supplies the text, icon, enabled and checked state, and clicking triggers it.
    setDefaultAction(action);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(size == Size::Large ? QSize(kLargeImage, kLargeImage)
                                    : QSize(kSmallImage, kSmallImage));
    // A whole-button menu opens on a completed click.
    connect(this, &QToolButton::clicked, this, [this] {
        if (dropMenu != nullptr && menuKind == MenuKind::WholeButton) {
            ShowDropMenu();
        }
    });
}

void RibbonButton::SetDropMenu(QMenu* menu, MenuKind kind, Qt::AlignmentFlag side) {
    dropMenu = menu;
    menuKind = kind;
    menuSide = side;
    // When the menu closes, the button drops its pressed look.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        menuShown = false;
        setDown(false);
        update();
    });
    // A menu adds an arrow, which changes the size hint.
    updateGeometry();
}

void RibbonButton::ShowDropMenu() {
    if (dropMenu == nullptr) {
        return;
    }
    // The menu opens just below the button; with AlignRight, its right edge lines up with the
    // button's right edge.
    QPoint at = rect().bottomLeft() + QPoint(0, 1);
    if (menuSide == Qt::AlignRight) {
        at.rx() = width() - dropMenu->sizeHint().width();
    }
    menuShown = true;
    update();
    dropMenu->popup(mapToGlobal(at));
}

void RibbonButton::SetShowsArrow(bool shows) {
    showsArrow = shows;
    updateGeometry();
    update();
}

QString RibbonButton::LabelText() const {
    return size == Size::ImageOnly ? QString() : text();
}

QStringList RibbonButton::LabelLines() const {
    const QString label = LabelText();
    // Only a large label containing a blank is split. Each blank is tried and the one giving the
    // narrowest wider line wins: "Go to page" with "Go" 14, "to page" 40, "Go to" 32 and "page" 28
    // pixels breaks at the second blank, giving 32.
    if (size != Size::Large || !label.contains(u' ')) {
        return {label};
    }
    // Two lines, broken at the blank that balances them best.
    const QFontMetrics metrics = fontMetrics();
    qsizetype best = -1;
    int bestWidth = metrics.horizontalAdvance(label);
    for (qsizetype i = label.indexOf(u' '); i >= 0; i = label.indexOf(u' ', i + 1)) {
        const int lineWidth = std::max(metrics.horizontalAdvance(label.left(i)),
                                       metrics.horizontalAdvance(label.mid(i + 1)));
        if (lineWidth < bestWidth) {
            bestWidth = lineWidth;
            best = i;
        }
    }
    return best < 0 ? QStringList{label} : QStringList{label.left(best), label.mid(best + 1)};
}

QSize RibbonButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    if (size == Size::Large) {
        int textWidth = 0;
        for (const QString& line : LabelLines()) {
            textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
        }
        // A large button is at least 42 pixels wide, or its widest line plus 10, and always 68
        // high.
        return {std::max(kLargeImage + 10, textWidth + 10), kLargeHeight};
    }
    const QString label = LabelText();
    int width = size == Size::TextOnly ? 4 : kSmallImage + 6;
    if (!label.isEmpty()) {
        // For example, a small button with a 50-pixel label and an arrow is 22 + 4 + 50 + 4 + 12 =
        // 92 by 22; a text-only one without an arrow is 4 + 58 = 62.
        width += 4 + metrics.horizontalAdvance(label) + 4;
    }
    if (HasArrow()) {
        width += kArrowWidth;
    }
    return {width, kSmallHeight};
}

QRect RibbonButton::ArrowPart() const {
    if (!HasArrow()) {
        return {};
    }
    // A large button's arrow part is its bottom 14 pixels across the full width; otherwise it is
    // the right 12 pixels at full height.
    if (size == Size::Large) {
        return {0, height() - 14, width(), 14};
    }
    return {width() - kArrowWidth, 0, kArrowWidth, height()};
}

void RibbonButton::mousePressEvent(QMouseEvent* event) {
    // Only a split button's arrow part takes the press for the menu; every other press goes to the
    // tool button as usual.
    if (dropMenu != nullptr && menuKind == MenuKind::Split && event->button() == Qt::LeftButton &&
        ArrowPart().contains(event->position().toPoint())) {
        ShowDropMenu();
        return;
    }
    QToolButton::mousePressEvent(event);
}

// Checks run in priority order: disabled, pressed or menu open, checked, then under the mouse.
HotState RibbonButton::State() const {
    if (!isEnabled()) {
        return HotState::Normal;
    }
    if (isDown() || menuShown) {
        return HotState::Pressed;
    }
    if (isChecked()) {
        return HotState::Checked;
    }
    return underMouse() ? HotState::Hover : HotState::Normal;
}

void RibbonButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    const HotState state = State();
    PaintHotBackground(painter, rect(), pal, state);
    // The divider between the main and arrow parts is drawn only while the button is lit.
    if (menuKind == MenuKind::Split && dropMenu != nullptr && state != HotState::Normal) {
        // The line between the main part and the arrow part.
        const QRect arrow = ArrowPart();
        painter.setPen(FrameColour(pal));
        if (size == Size::Large) {
            painter.drawLine(arrow.left() + 2, arrow.top(), arrow.right() - 2, arrow.top());
        } else {
            painter.drawLine(arrow.left(), arrow.top() + 2, arrow.left(), arrow.bottom() - 2);
        }
    }
    painter.setPen(
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (size == Size::Large) {
        PaintLarge(painter);
    } else {
        PaintSmall(painter);
    }
}

void RibbonButton::PaintLarge(QPainter& painter) const {
    // The image is centred horizontally 3 pixels from the top, and the label lines follow 3 pixels
    // below its last row.
    const QRect image((width() - kLargeImage) / 2, 3, kLargeImage, kLargeImage);
    icon().paint(&painter, image, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QStringList lines = LabelLines();
    const int lineHeight = fontMetrics().height();
    int top = image.bottom() + 3;
    for (const QString& line : lines) {
        painter.drawText(QRect(0, top, width(), lineHeight), Qt::TextShowMnemonic | Qt::AlignCenter,
                         line);
        top += lineHeight;
    }
    if (!HasArrow()) {
        return;
    }
    // The arrow follows a second line, or stands under a single one.
    const QRect arrow =
        lines.size() > 1 ? QRect((width() + fontMetrics().horizontalAdvance(lines.last())) / 2 + 2,
                                 top - lineHeight, 8, lineHeight)
                         : QRect(0, top, width(), 10);
    PaintDropArrow(painter, arrow, painter.pen().color());
}

void RibbonButton::PaintSmall(QPainter& painter) const {
    // A text-only label starts at x 4. Otherwise it starts 5 pixels after the image, at x 23, and
    // the image's place is kept even when the icon is empty.
    int textLeft = 4;
    if (size != Size::TextOnly) {
        const QRect image(3, (height() - kSmallImage) / 2, kSmallImage, kSmallImage);
        icon().paint(&painter, image, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        textLeft = image.right() + 5;
    }
    const QString label = LabelText();
    if (!label.isEmpty()) {
        // The label stops short of the arrow part when there is one.
        const int right = HasArrow() ? kArrowWidth : 0;
        painter.drawText(QRect(textLeft, 0, width() - textLeft - right, height()),
                         Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    if (HasArrow()) {
        PaintDropArrow(painter, ArrowPart(), painter.pen().color());
    }
}

} // namespace morvek::ui
