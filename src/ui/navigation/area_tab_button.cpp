/*
 * Draws one tab button of the area bar and lets its label be edited in place. Painting takes the
 * face colour from the palette by press, active and hover state, draws a gradient, a top line, the
 * image and the elided label. A left double click opens a QLineEdit over the label area. The
 * editor's editingFinished signal and an event filter for Esc both lead to EndRename, which
 * removes the editor and emits renamed only for a changed, non-empty label. While the editor
 * exists, resizes move it with the button.
 */
#include "ui/navigation/area_tab_button.h"

#include "ui/icons/icon_strip.h"
#include "ui/navigation/bar_colours.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace morvek::ui {
namespace {

// Sizes are in pixels. With text 60 px wide and a font 16 px high, sizeHint gives 8+24+8+60+8 =
// 108 by max(24,16)+2·5 = 34.
constexpr int kPadding = 5;
constexpr int kImageIndent = 8;
constexpr int kImageSize = 24;
constexpr int kLabelGap = 8;

} // namespace

AreaTabButton::AreaTabButton(const QString& label, int imageNumber, QWidget* parent)
    : QAbstractButton(parent), image(StripPixmap(IconStrip::Areas, imageNumber)) {
    setText(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    // Like the tabs of a tab bar, the buttons are for the mouse and never take the focus.
    setFocusPolicy(Qt::NoFocus);
}

// The active state makes the label bold and changes the face colour, so the button is repainted.
void AreaTabButton::SetActive(bool isActive) {
    active = isActive;
    update();
}

QSize AreaTabButton::sizeHint() const {
    const int height = qMax(kImageSize, fontMetrics().height()) + 2 * kPadding;
    return {kImageIndent + kImageSize + kLabelGap + fontMetrics().horizontalAdvance(text()) +
                kImageIndent,
            height};
}

QSize AreaTabButton::minimumSizeHint() const {
    // Wide enough for the image and its indents only (40 px); any narrower label room elides the
    // text to nothing.
    return {kImageIndent + kImageSize + kImageIndent, sizeHint().height()};
}

// The share of highlight mixed into the button colour: pressed 0.6 (whatever the active state),
// active 0.4 or 0.5 under the mouse, inactive 0.2 under the mouse, otherwise the plain button
// colour.
QColor AreaTabButton::FaceColour() const {
    const QColor button = palette().color(QPalette::Button);
    const QColor highlight = palette().color(QPalette::Highlight);
    if (isDown()) {
        return MixColours(button, highlight, 0.6);
    }
    if (active) {
        return MixColours(button, highlight, underMouse() ? 0.5 : 0.4);
    }
    return underMouse() ? MixColours(button, highlight, 0.2) : button;
}

QRect AreaTabButton::LabelRect() const {
    const int left = kImageIndent + kImageSize + kLabelGap;
    return rect().adjusted(left, 0, -kImageIndent, 0);
}

QRect AreaTabButton::EditorRect() const {
    // The editor starts 3 px left of the label and leaves the padding free above and below.
    return LabelRect().adjusted(-3, kPadding, 0, -kPadding);
}

void AreaTabButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), FaceGradient(rect(), FaceColour()));
    painter.setPen(palette().color(QPalette::Mid));
    // The line along the top edge is drawn after the gradient so that it stays visible.
    painter.drawLine(rect().topLeft(), rect().topRight());
    if (!image.isNull()) {
        // Centres the image vertically: a 34 px button gives a top of 5.
        const int top = (height() - kImageSize) / 2;
        painter.drawPixmap(kImageIndent, top, image);
    }
    QFont labelFont = font();
    labelFont.setBold(active);
    painter.setFont(labelFont);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect labelRect = LabelRect();
    // Elided to the label rect, so a long label ends in an ellipsis before the right indent
    // instead of running past it.
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, labelRect.width()));
}

void AreaTabButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A left double click is accepted here and never reaches the base class; other buttons keep
    // their default handling.
    if (event->button() == Qt::LeftButton) {
        BeginRename();
        event->accept();
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(event);
}

void AreaTabButton::BeginRename() {
    // A double click during a rename keeps the editor that is already open.
    if (editor) {
        return;
    }
    editor = new QLineEdit(text(), this);
    editor->setGeometry(EditorRect());
    editor->selectAll();
    // The filter sees Esc before the line edit does.
    editor->installEventFilter(this);
    // editingFinished fires on Enter and when the editor loses focus, and both keep the text.
    connect(editor, &QLineEdit::editingFinished, this, [this] { EndRename(true); });
    editor->show();
    // The editor needs the focus for typing, because the button itself never takes it.
    editor->setFocus(Qt::OtherFocusReason);
}

// Enter and leaving the editor keep the new label; an empty one would leave the tab
// without a name and is not taken.
void AreaTabButton::EndRename(bool keep) {
    if (!editor) {
        return;
    }
    QLineEdit* finished = editor;
    // editor is cleared and the signals are cut before the hide, so a second editingFinished
    // (hiding drops the focus) finds no editor and returns at once.
    editor = nullptr;
    finished->disconnect(this);
    finished->removeEventFilter(this);
    finished->hide();
    // Deletion waits for the event loop, so reading the text below still works, as does a call
    // that came from the editor's own signal or filter.
    finished->deleteLater();
    const QString label = finished->text().trimmed();
    // An unchanged label emits nothing.
    if (keep && !label.isEmpty() && label != text()) {
        setText(label);
        // sizeHint depends on the text width, so the layout is told the size has changed.
        updateGeometry();
        emit renamed();
    }
    update();
}

bool AreaTabButton::eventFilter(QObject* watched, QEvent* event) {
    // Only Esc pressed in the editor is handled here. Returning true keeps the key from the
    // editor, and the label is restored.
    if (watched == editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EndRename(false);
        return true;
    }
    return QAbstractButton::eventFilter(watched, event);
}

void AreaTabButton::resizeEvent(QResizeEvent* event) {
    // The editor follows the button's new size.
    if (editor) {
        editor->setGeometry(EditorRect());
    }
    QAbstractButton::resizeEvent(event);
}

} // namespace morvek::ui
