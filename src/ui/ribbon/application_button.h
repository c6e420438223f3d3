#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace morvek::ui {

// The round button at the top left of the ribbon that opens the main panel.
class ApplicationButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApplicationButton)

public:
    ApplicationButton(const QPixmap& picture, QWidget* parent);

    QSize sizeHint() const override { return {45, 45}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
};

} // namespace morvek::ui
