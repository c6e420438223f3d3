#pragma once

#include <QWidget>

namespace morvek::ui {

// The thin vertical line between two columns of a panel.
class RibbonSeparator final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonSeparator)

public:
    explicit RibbonSeparator(QWidget* parent);

    QSize sizeHint() const override { return {7, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace morvek::ui
