#pragma once

#include <QWidget>

namespace morvek::ui {

// The caption of a group of elements inside a panel, such as the label above a slider.
class RibbonCaption final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonCaption)

public:
    RibbonCaption(const QString& text, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
};

} // namespace morvek::ui
