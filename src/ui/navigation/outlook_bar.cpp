/*
 * Shows a caption, a stack of pages and a column of tab buttons, one button per entry in tabs.
 * Each Tab holds its page through a QPointer, its button and its visibility. activeTab indexes
 * tabs (-1 for none) and calendarTab marks the calendar's tab. Tree pages and the calendar pane
 * come from outside. Pages in foreignPages are unparented in the destructor, so their owners
 * delete them. Clicks run OnButtonClicked, Activate and ShowActivePage and emit activeTabChanged.
 * SetActiveTab uses the same path without the signal, and a visible bar can slide the new page in.
 */
#include "ui/navigation/outlook_bar.h"

#include "ui/navigation/area_tab_button.h"
#include "ui/navigation/bar_caption.h"
#include "ui/navigation/logging.h"
#include "ui/navigation/navigation_tree.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace morvek::ui {
namespace {

// Index of the calendar's picture in the area strip.
constexpr int kCalendarImage = 0;
constexpr int kSlideMilliseconds = 150;

} // namespace

COutlookBar::COutlookBar(CalendarFactory calendarFactory, TreeEvents& treeEvents, QWidget* parent)
    : QWidget(parent), makeCalendar(std::move(calendarFactory)), events(treeEvents),
      caption(new BarCaption(this)), pages(new QStackedWidget(this)), emptyPage(new QWidget(pages)),
      buttonLayout(new QVBoxLayout), buttonFont(font()) {
    auto* layout = new QVBoxLayout(this);
    // The 1 px margin leaves room for the frame paintEvent draws.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(caption);
    // Stretch 1 gives the pages all spare height, while the caption and buttons keep their hinted
    // heights.
    layout->addWidget(pages, 1);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    layout->addLayout(buttonLayout);
    // The empty page is shown when no tab is active or the active tab's page is gone.
    pages->addWidget(emptyPage);
    pages->setCurrentWidget(emptyPage);
}

COutlookBar::~COutlookBar() {
    for (const Tab& tab : tabs) {
        if (tab.page) {
            // A page destroyed after this point must not call ShowActivePage on a bar that is
            // being destroyed.
            disconnect(tab.page, &QObject::destroyed, this, nullptr);
        }
    }
    for (const QPointer<QWidget>& page : std::as_const(foreignPages)) {
        if (page) {
            // Unparenting keeps the QWidget destructor from deleting pages that other code owns,
            // such as the trees held by CreateTreeWindow's unique_ptr.
            page->setParent(nullptr);
        }
    }
}

void COutlookBar::KeepForeignPage(QWidget* page) {
    // A tree made by CreateTreeWindow and then passed to AddAreaTab is listed only once.
    if (!foreignPages.contains(page)) {
        foreignPages.append(page);
    }
}

std::unique_ptr<config::TreeWindow> COutlookBar::CreateTreeWindow(int controlId) {
    // The bar is the parent, and the returned unique_ptr is the owner.
    auto tree = std::make_unique<NavigationTree>(controlId, events, this);
    // Until it gets a tab the tree must not show over the bar.
    tree->hide();
    KeepForeignPage(tree.get());
    return tree;
}

void COutlookBar::RemoveAllTabs() {
    if (slide) {
        // A running slide would move a page that is about to leave the stack.
        slide->stop();
    }
    for (const Tab& tab : tabs) {
        if (tab.page) {
            disconnect(tab.page, &QObject::destroyed, this, nullptr);
            // Pages leave the stack but are not deleted; their owners keep them.
            pages->removeWidget(tab.page);
            tab.page->hide();
        }
        tab.button->hide();
        // Deletion waits for the event loop.
        tab.button->deleteLater();
    }
    tabs.clear();
    calendarTab = -1;
    activeTab = -1;
    // With activeTab at -1 this shows the empty page and an empty caption and marks no button
    // active.
    ShowActivePage();
}

void COutlookBar::AddCalendarTab(const QString& label, bool visible) {
    // The pane is created on the first call and reused afterwards. If the factory gives nullptr,
    // the tab shows the empty page, and the next call tries again.
    if (!calendarPane && makeCalendar) {
        calendarPane = makeCalendar(this);
        if (!calendarPane) {
            qCWarning(lcNavigation) << "the calendar pane could not be created";
        }
    }
    // The index the tab about to be added will have.
    calendarTab = TabCount();
    AddTab(calendarPane, label, kCalendarImage, visible);
}

void COutlookBar::AddAreaTab(config::TreeWindow& tree, const QString& label, int icon) {
    // A tree window that is not a widget still gets a tab, with no page.
    auto* page = dynamic_cast<QWidget*>(&tree);
    if (page) {
        KeepForeignPage(page);
    } else {
        qCWarning(lcNavigation) << "the tree of area" << label
                                << "has no window; its tab stays empty";
    }
    AddTab(page, label, icon, true);
}

void COutlookBar::AddTab(QWidget* page, const QString& label, int icon, bool visible) {
    auto* button = new AreaTabButton(label, icon, this);
    button->setFont(buttonFont);
    button->setVisible(visible);
    buttonLayout->addWidget(button);
    // The handler looks the button up by pointer, so the tab's index is not fixed at this point.
    connect(button, &AreaTabButton::clicked, this, [this, button] { OnButtonClicked(button); });
    connect(button, &AreaTabButton::renamed, this,
            [this] { caption->SetText(TabLabel(activeTab)); });
    // A page shared by several tabs is stacked once. When it is destroyed, the Tab's QPointer
    // becomes null and ShowActivePage falls back to the empty page.
    if (page && pages->indexOf(page) < 0) {
        pages->addWidget(page);
        connect(page, &QObject::destroyed, this, &COutlookBar::ShowActivePage);
    }
    tabs.push_back(Tab{page, button, visible});
}

void COutlookBar::OnButtonClicked(const AreaTabButton* button) {
    const auto found = std::find_if(tabs.begin(), tabs.end(),
                                    [button](const Tab& tab) { return tab.button == button; });
    // Clicks on a hidden tab's button are ignored.
    if (found == tabs.end() || !found->visible) {
        return;
    }
    const auto tab = static_cast<int>(found - tabs.begin());
    // A click on the active tab emits nothing.
    if (tab != activeTab) {
        Activate(tab);
        emit activeTabChanged(tab);
    }
}

void COutlookBar::SetActiveTab(int tab) {
    // Out-of-range or hidden tabs are ignored, and no signal is emitted.
    if (IsTabVisible(tab)) {
        Activate(tab);
    }
}

void COutlookBar::Activate(int tab) {
    const int previous = activeTab;
    activeTab = tab;
    ShowActivePage();
    // The slide plays only when animation is on, a tab was active before, the tab changed and the
    // bar is visible. A tab below the previous one gives direction 1.
    if (animation && previous != -1 && previous != tab && isVisible()) {
        SlideIn(*pages->currentWidget(), tab > previous ? 1 : -1);
    }
}

// Also called when a page is destroyed by its owner: the tab stays and shows an empty page.
void COutlookBar::ShowActivePage() {
    for (int i = 0; i < TabCount(); ++i) {
        tabs[static_cast<size_t>(i)].button->SetActive(i == activeTab);
    }
    // activeTab indexes tabs only when it is not -1.
    const Tab* tab = activeTab >= 0 ? &tabs[static_cast<size_t>(activeTab)] : nullptr;
    pages->setCurrentWidget(tab && tab->page ? tab->page.data() : emptyPage);
    caption->SetText(TabLabel(activeTab));
}

// The new page moves in from the side of its button; ActiveTab() has changed already.
void COutlookBar::SlideIn(QWidget& page, int direction) {
    if (slide) {
        // The running slide jumps to its end so its page rests at 0,0. Stopping it then deletes
        // it, because it was started with DeleteWhenStopped.
        slide->setCurrentTime(slide->duration());
        slide->stop();
    }
    slide = new QPropertyAnimation(&page, "pos", this);
    slide->setDuration(kSlideMilliseconds);
    // A 300 px stack with direction 1 starts the page 100 px lower and moves it up to 0.
    slide->setStartValue(QPoint(0, direction * pages->height() / 3));
    slide->setEndValue(QPoint(0, 0));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void COutlookBar::SetCalendarTabVisible(bool visible) {
    if (calendarTab >= 0) {
        SetTabVisible(calendarTab, visible);
    }
}

void COutlookBar::SetTabVisible(int tab, bool visible) {
    // tab must be a valid index; it is not checked here.
    Tab& changed = tabs[static_cast<size_t>(tab)];
    changed.visible = visible;
    changed.button->setVisible(visible);
    // Showing a tab, or hiding one that is not active, changes only its button.
    if (visible || tab != activeTab) {
        return;
    }
    const int next = NearestVisibleTab(tab);
    // Cleared before Activate, so previous is -1 and no slide plays. If no tab is visible, the
    // empty page is shown.
    activeTab = -1;
    if (next == -1) {
        ShowActivePage();
        return;
    }
    Activate(next);
    emit activeTabChanged(next);
}

// The next visible tab after `tab`, else the last visible one before it; -1 for none.
int COutlookBar::NearestVisibleTab(int tab) const {
    // With tabs 0 to 3, hiding 1 while 2 is hidden gives 3. If 2 and 3 are both hidden, it gives
    // 0.
    for (int i = tab + 1; i < TabCount(); ++i) {
        if (IsTabVisible(i)) {
            return i;
        }
    }
    for (int i = tab - 1; i >= 0; --i) {
        if (IsTabVisible(i)) {
            return i;
        }
    }
    return -1;
}

bool COutlookBar::IsTabVisible(int tab) const {
    return tab >= 0 && tab < TabCount() && tabs[static_cast<size_t>(tab)].visible;
}

QString COutlookBar::TabLabel(int tab) const {
    const AreaTabButton* button = TabButton(tab);
    return button ? button->text() : QString();
}

AreaTabButton* COutlookBar::TabButton(int tab) const {
    // nullptr for an index outside tabs.
    return tab >= 0 && tab < TabCount() ? tabs[static_cast<size_t>(tab)].button : nullptr;
}

QString COutlookBar::Caption() const {
    return caption->Text();
}

void COutlookBar::SetButtonFont(const QFont& font) {
    buttonFont = font;
    // Later tabs also get this font, in AddTab.
    for (const Tab& tab : tabs) {
        tab.button->setFont(buttonFont);
    }
}

void COutlookBar::SetAnimation(bool on) {
    // Takes effect at the next Activate; a slide already running continues.
    animation = on;
}

void COutlookBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // The rect is shrunk by 1 px because a 1 px pen at the right and bottom edges would otherwise
    // fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace morvek::ui
