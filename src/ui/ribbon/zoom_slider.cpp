/*
 * A horizontal slider between round − and + step buttons. Each button moves the slider by one page
 * step, and the buttons' enabled state follows the slider's through an event filter on the slider.
 */
#include "ui/ribbon/zoom_slider.h"

#include "ui/ribbon/ribbon_step_button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QSlider>

namespace morvek::ui {

ZoomSlider::ZoomSlider(const Range& range, int sliderWidth, QWidget* parent)
    : QWidget(parent), slider(new QSlider(Qt::Horizontal, this)) {
    slider->setRange(range.minimum, range.maximum);
    slider->setValue(range.value);
    // The page step is the amount each button click moves the slider.
    slider->setPageStep(range.step);
    slider->setFixedWidth(sliderWidth);
    slider->setFocusPolicy(Qt::NoFocus);
    // The slider is created in the initialiser list, which must happen first, because
    // CreateStepButton uses it as the connection's context.
    decrease = CreateStepButton(false);
    increase = CreateStepButton(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(decrease);
    layout->addWidget(slider);
    layout->addWidget(increase);
    setFixedHeight(22);
    // The filter mirrors the slider's enabled state to both buttons, so disabling the slider alone
    // also disables them.
    slider->installEventFilter(this);
}

QAbstractButton* ZoomSlider::CreateStepButton(bool up) {
    auto* button = new RibbonStepButton(
        up ? RibbonStepButton::Shape::Plus : RibbonStepButton::Shape::Minus, this);
    // With the slider as context, the connection ends with the slider. triggerAction keeps the
    // value inside the range and emits the slider's signals as a user page step would.
    connect(button, &QAbstractButton::clicked, slider, [this, up] {
        slider->triggerAction(up ? QAbstractSlider::SliderPageStepAdd
                                 : QAbstractSlider::SliderPageStepSub);
    });
    return button;
}

bool ZoomSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slider && event->type() == QEvent::EnabledChange) {
        decrease->setEnabled(slider->isEnabled());
        increase->setEnabled(slider->isEnabled());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace morvek::ui
