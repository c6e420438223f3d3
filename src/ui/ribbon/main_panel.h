#pragma once

#include <QFrame>
#include <utility>

class QAction;
class QStackedWidget;
class QVBoxLayout;
class QHBoxLayout;

namespace morvek::ui {

class MainPanelItem;

// The popup of the application button: the main commands as large items in a column, on the
// right the list of recent documents or the sub-menu of the item under the mouse, and the
// closing commands at the bottom. Letters run the item of that mnemonic or key tip.
class RibbonMainPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonMainPanel)

public:
    explicit RibbonMainPanel(QWidget* parent);

    void AddCommand(QAction* action);
    // An item whose sub-menu (a heading over items with their descriptions) shows on the
    // right; `keyTip` runs the item, `menuKeyTip` shows its sub-menu.
    void AddSubMenuCommand(QAction* action, const QString& keyTip, const QString& menuKeyTip,
                           const QString& heading, const QList<QAction*>& items);
    void AddSeparator();
    // The list of recently used documents; it stays empty.
    void SetRecentList(const QString& heading, int width);
    void AddBottomCommand(QAction* action);

    // The commands in the order they appear: the column, then the bottom row.
    QList<QAction*> Commands() const;
    QString RecentListHeading() const { return recentHeading; }

    void Open(const QPoint& globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MainPanelItem* AddItem(QAction* action, QWidget* page);
    QWidget* CreatePage(const QString& heading, int width);
    void ShowPage(QWidget* page);
    void Run(QAction* action);

    QVBoxLayout* column;
    QStackedWidget* pages;
    QWidget* recentPage = nullptr;
    QString recentHeading;
    QHBoxLayout* bottom;
    QList<MainPanelItem*> items;
    QList<QAction*> bottomCommands;
    QList<std::pair<QString, QWidget*>> menuKeys;
};

} // namespace morvek::ui
