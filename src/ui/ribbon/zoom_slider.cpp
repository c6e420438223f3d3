#include "ui/ribbon/zoom_slider.h"

#include "ui/ribbon/ribbon_paint.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSlider>

namespace morvek::ui {
namespace {

// A round button showing "−" or "+".
class StepButton final : public QAbstractButton {
public:
    StepButton(bool plus, QWidget* parent) : QAbstractButton(parent), isPlus(plus) {
        setFixedSize(15, 15);
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette pal = palette();
        const bool enabled = isEnabled();
        const QColor base = pal.color(QPalette::Button);
        const QColor accent = pal.color(QPalette::Highlight);
        const QRectF circle = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QColor fill = Mix(base, pal.color(QPalette::Light), 0.5);
        if (enabled && isDown()) {
            fill = Mix(base, accent, 0.45);
        } else if (enabled && underMouse()) {
            fill = Mix(base, accent, 0.2);
        }
        painter.setPen(FrameColour(pal));
        painter.setBrush(fill);
        painter.drawEllipse(circle);
        const QColor sign =
            pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        painter.setPen(QPen(sign, 1.6));
        const QPointF c = circle.center();
        painter.drawLine(QPointF(c.x() - 3, c.y()), QPointF(c.x() + 3, c.y()));
        if (isPlus) {
            painter.drawLine(QPointF(c.x(), c.y() - 3), QPointF(c.x(), c.y() + 3));
        }
    }

private:
    bool isPlus;
};

} // namespace

ZoomSlider::ZoomSlider(const Range& range, int sliderWidth, QWidget* parent)
    : QWidget(parent), slider(new QSlider(Qt::Horizontal, this)) {
    slider->setRange(range.minimum, range.maximum);
    slider->setValue(range.value);
    slider->setPageStep(range.step);
    slider->setFixedWidth(sliderWidth);
    slider->setFocusPolicy(Qt::NoFocus);
    decrease = CreateStepButton(false);
    increase = CreateStepButton(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(decrease);
    layout->addWidget(slider);
    layout->addWidget(increase);
    setFixedHeight(22);
    slider->installEventFilter(this);
}

QAbstractButton* ZoomSlider::CreateStepButton(bool up) {
    auto* button = new StepButton(up, this);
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
