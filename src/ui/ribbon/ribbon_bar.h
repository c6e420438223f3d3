#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QStackedWidget;

namespace morvek::ui {

class ApplicationButton;
class KeyTips;
class RibbonCategory;
class RibbonMainPanel;
class RibbonTab;

// The ribbon: the application button at the top left, the quick-access row beside it, the
// row of category tabs with room for more elements on its right, and the page of the chosen
// category. Pressing and releasing Alt shows the key tips.
class RibbonBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonBar)

public:
    explicit RibbonBar(QWidget* parent);

    // Opened by the application button; the panel becomes a child of the bar.
    void SetApplicationButton(const QPixmap& picture, const QString& keyTip, const QString& toolTip,
                              RibbonMainPanel* panel);
    ApplicationButton* AppButton() const { return appButton; }
    RibbonMainPanel* MainPanel() const { return mainPanel; }
    void OpenMainPanel();

    RibbonCategory* AddCategory(const QString& label, const QString& keyTip);
    QList<RibbonTab*> Tabs() const { return tabs; }
    RibbonCategory* CurrentCategory() const;
    void SetCurrentCategory(RibbonCategory* category);

    void AddQuickAccess(QAction* action);
    QList<QWidget*> QuickAccessElements() const { return quickAccess; }
    void AddTabRowElement(QWidget* element);
    QList<QWidget*> TabRowElements() const { return tabRowElements; }

    KeyTips* KeyTipController() const { return keyTips; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ApplicationButton* appButton = nullptr;
    RibbonMainPanel* mainPanel = nullptr;
    QHBoxLayout* quickAccessRow;
    QHBoxLayout* tabRow;
    QStackedWidget* pages;
    QList<RibbonTab*> tabs;
    QList<QWidget*> quickAccess;
    QList<QWidget*> tabRowElements;
    KeyTips* keyTips;
};

} // namespace morvek::ui
