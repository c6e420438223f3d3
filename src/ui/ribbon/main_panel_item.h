#pragma once

#include <QAbstractButton>

class QAction;
class QPainter;

namespace morvek::ui {

// An entry of the main panel showing its action: a large image and the label with its
// mnemonic; `Detailed` adds the description under a bold label, `Compact` is the small
// push button of the bottom row.
class MainPanelItem final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainPanelItem)

public:
    enum class Kind { Large, Detailed, Compact };

    MainPanelItem(QAction* action, Kind kind, QWidget* parent);

    QAction* Action() const { return action; }
    void SetHasSubMenu(bool subMenu) { hasSubMenu = subMenu; }
    // The letter that runs the item: its key tip, else its mnemonic.
    QString Key() const;
    void SetKeyTip(const QString& keys) { keyTip = keys; }

    QSize sizeHint() const override;

signals:
    void Hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void ShowAction();
    void PaintLargeText(QPainter& painter, const QRect& area) const;
    void PaintDetailedText(QPainter& painter, const QRect& area) const;

    QAction* action;
    Kind kind;
    bool hasSubMenu = false;
    QString keyTip;
};

} // namespace morvek::ui
