#pragma once

#include <QWidget>

class QLineEdit;

namespace morvek::ui {

// An edit box with an image and a label in front and spin buttons behind it. The text is
// free: the owner reads what was typed; the spin buttons step its number inside their range
// and then report the edit as finished, as Enter does.
class RibbonEditBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonEditBox)

public:
    struct Spin {
        int minimum;
        int maximum;
    };

    RibbonEditBox(const QPixmap& image, const QString& label, int editWidth, const Spin& spin,
                  QWidget* parent);

    QLineEdit* Edit() const { return edit; }
    void StepBy(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int LabelWidth() const;

    QPixmap image;
    QString label;
    Spin spin;
    QLineEdit* edit;
};

} // namespace morvek::ui
