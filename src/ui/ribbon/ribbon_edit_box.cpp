/*
 * An edit box whose image and label are painted by the widget itself, followed by a line edit and
 * two stacked arrow buttons. The layout's left margin reserves the painted area; that margin is
 * computed by LabelWidth and recomputed when the font changes. The arrows call StepBy, which
 * rewrites the text to a clamped number and emits the line edit's editingFinished. The owner
 * therefore handles typed and stepped values in one place.
 */
#include "ui/ribbon/ribbon_edit_box.h"

#include "base/decimal.h"
#include "ui/ribbon/ribbon_step_button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace morvek::ui {
namespace {

constexpr int kImageSize = 16;

} // namespace

RibbonEditBox::RibbonEditBox(const QPixmap& picture, const QString& text, int editWidth,
                             const Spin& spinRange, QWidget* parent)
    : QWidget(parent), image(picture), label(text), spin(spinRange), edit(new QLineEdit(this)) {
    edit->setFixedWidth(editWidth);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setFixedHeight(20);
    // These are arrow-shaped step buttons, which repeat while held, so a held arrow steps
    // repeatedly.
    auto* upButton = new RibbonStepButton(RibbonStepButton::Shape::ArrowUp, this);
    auto* downButton = new RibbonStepButton(RibbonStepButton::Shape::ArrowDown, this);
    connect(upButton, &QAbstractButton::clicked, this, [this] { StepBy(1); });
    connect(downButton, &QAbstractButton::clicked, this, [this] { StepBy(-1); });

    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(upButton);
    arrows->addWidget(downButton);
    auto* layout = new QHBoxLayout(this);
    // The left margin is the painted image and label, so the line edit starts right after them.
    layout->setContentsMargins(LabelWidth(), 1, 2, 1);
    layout->setSpacing(0);
    layout->addWidget(edit);
    layout->addLayout(arrows);
    setFixedHeight(22);
}

int RibbonEditBox::LabelWidth() const {
    // A 3-pixel inset, the 16-pixel image, a 5-pixel gap, the text and an 8-pixel gap; paintEvent
    // uses the same 3 and 5 pixels, so text and edit stay aligned.
    return 3 + kImageSize + 5 + fontMetrics().horizontalAdvance(label) + 8;
}

void RibbonEditBox::StepBy(int steps) {
    // The result is kept inside the spin range. For example, with range 1..10 and text "10",
    // StepBy(1) gives 11, which is clamped to 10.
    const int number =
        std::clamp(base::ReadDecimal(edit->text()) + steps, spin.minimum, spin.maximum);
    edit->setText(QString::number(number));
    // The signal is raised as if the user had pressed Enter, so the owner's handler for finished
    // edits runs for each step too.
    emit edit->editingFinished();
}

void RibbonEditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // A new font changes the label's width, so the reserved margin must follow it.
        layout()->setContentsMargins(LabelWidth(), 1, 2, 1);
    }
    QWidget::changeEvent(event);
}

void RibbonEditBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool enabled = isEnabled();
    const QRect imageRect(3, (height() - kImageSize) / 2, kImageSize, kImageSize);
    QIcon(image).paint(&painter, imageRect, Qt::AlignCenter,
                       enabled ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(
        palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The text starts 5 pixels right of the image, matching the gap counted in LabelWidth.
    painter.drawText(QRect(imageRect.right() + 5, 0, width(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace morvek::ui
