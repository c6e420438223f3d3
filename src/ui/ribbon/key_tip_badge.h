#pragma once

#include <QWidget>

namespace morvek::ui {

// The small label with a key that stands over an element while key tips are shown.
class KeyTipBadge final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyTipBadge)

public:
    KeyTipBadge(const QString& keys, QWidget* parent);

    // Places the badge over `element`, inside its parent.
    void PlaceOver(const QWidget* element);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString keys;
};

} // namespace morvek::ui
