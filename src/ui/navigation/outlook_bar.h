#pragma once

#include "config/area_bar.h"
#include "ui/navigation/tree_events.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QPropertyAnimation;
class QStackedWidget;
class QVBoxLayout;

namespace morvek::ui {

class AreaTabButton;
class BarCaption;

// The area bar on the left of the main window: the caption of the active tab at the top,
// the tab's page below it and one button per visible tab at the bottom. Tab 0 is the
// calendar pane, the others hold the areas' navigation trees.
class COutlookBar final : public QWidget, public config::AreaBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(COutlookBar)

public:
    using CalendarFactory = std::function<QWidget*(QWidget* parent)>;

    COutlookBar(CalendarFactory makeCalendar, TreeEvents& events, QWidget* parent);
    // The tree windows belong to their areas, not to the bar: they are handed back unparented.
    ~COutlookBar() override;

    void RemoveAllTabs() override;
    void AddCalendarTab(const QString& label, bool visible) override;
    void AddAreaTab(config::TreeWindow& tree, const QString& label, int icon) override;
    int TabCount() const override { return static_cast<int>(tabs.size()); }
    int ActiveTab() const override { return activeTab; }
    // A hidden tab is not made active.
    void SetActiveTab(int tab) override;
    QString TabLabel(int tab) const override;
    std::unique_ptr<config::TreeWindow> CreateTreeWindow(int controlId) override;

    void SetCalendarTabVisible(bool visible);
    bool IsTabVisible(int tab) const;
    void SetButtonFont(const QFont& font);
    void SetAnimation(bool on);

    // The button of a tab, nullptr for a number outside the tabs.
    AreaTabButton* TabButton(int tab) const;
    QWidget* CalendarPane() const { return calendarPane; }
    QString Caption() const;

signals:
    // The user made another tab active (click on its button); not sent for SetActiveTab.
    void activeTabChanged(int tab);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Tab {
        QPointer<QWidget> page; // none: the tab shows an empty page
        AreaTabButton* button = nullptr;
        bool visible = true;
    };

    void AddTab(QWidget* page, const QString& label, int icon, bool visible);
    void OnButtonClicked(const AreaTabButton* button);
    void Activate(int tab);
    void ShowActivePage();
    void SlideIn(QWidget& page, int direction);
    void SetTabVisible(int tab, bool visible);
    int NearestVisibleTab(int tab) const;
    void KeepForeignPage(QWidget* page);

    CalendarFactory makeCalendar;
    TreeEvents& events;
    BarCaption* caption;
    QStackedWidget* pages;
    QWidget* emptyPage;
    QVBoxLayout* buttonLayout;
    QPointer<QWidget> calendarPane;
    int calendarTab = -1;
    std::vector<Tab> tabs;
    int activeTab = -1;
    QFont buttonFont;
    bool animation = true;
    QPointer<QPropertyAnimation> slide;
    // Pages owned elsewhere (the trees) that must not die with the bar.
    QList<QPointer<QWidget>> foreignPages;
};

} // namespace morvek::ui
