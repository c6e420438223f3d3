#pragma once

#include <QWidget>

class QAbstractButton;
class QSlider;

namespace morvek::ui {

// A horizontal slider with a "−" button before it and a "+" button after it, which move it
// by its page step. The buttons follow the slider's enabling.
class ZoomSlider final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZoomSlider)

public:
    struct Range {
        int minimum;
        int maximum;
        int value;
        int step;
    };

    ZoomSlider(const Range& range, int sliderWidth, QWidget* parent);

    QSlider* Slider() const { return slider; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* CreateStepButton(bool increase);

    QSlider* slider;
    QAbstractButton* decrease;
    QAbstractButton* increase;
};

} // namespace morvek::ui
