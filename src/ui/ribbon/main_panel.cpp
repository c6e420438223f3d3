/*
 * Builds the popup opened from the ribbon's application button. It has a column of large command
 * items on the left, a stack of pages on the right and a row of compact commands at the bottom.
 * Hovering an item shows its page, or the page set by SetRecentList when it has none. A click on
 * an item or a page entry hides the panel and triggers the action if it is enabled. keyPressEvent
 * matches typed text first against the sub-menu keys, which switch pages, and then against the
 * items' keys, which run them.
 */
#include "ui/ribbon/main_panel.h"

#include "base/ascii.h"
#include "ui/ribbon/main_panel_item.h"
#include "ui/ribbon/ribbon_paint.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace morvek::ui {
namespace {

// A horizontal line between two groups of the column.
class HorizontalLine final : public QWidget {
public:
    // A fixed 5-pixel height with the line at y 2, inset 4 pixels at each end.
    explicit HorizontalLine(QWidget* parent) : QWidget(parent) { setFixedHeight(5); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(FrameColour(palette()));
        painter.drawLine(4, 2, width() - 4, 2);
    }
};

} // namespace

RibbonMainPanel::RibbonMainPanel(QWidget* parent)
    : QFrame(parent, Qt::Popup), column(new QVBoxLayout), pages(new QStackedWidget(this)),
      bottom(new QHBoxLayout) {
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    // This trailing stretch keeps the items packed at the top, because every insert goes at
    // count()-1, just before it.
    column->addStretch();
    auto* columnHost = new QWidget(this);
    columnHost->setLayout(column);
    // The column and the pages fill with the Base colour, and the 1-pixel spacing between them
    // lets the panel background show through as a divider.
    columnHost->setBackgroundRole(QPalette::Base);
    columnHost->setAutoFillBackground(true);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(1);
    middle->addWidget(columnHost);
    // Stretch 1 gives any extra width to the pages, not to the column.
    middle->addWidget(pages, 1);

    bottom->setContentsMargins(0, 4, 0, 0);
    bottom->setSpacing(6);
    // The leading stretch right-aligns the compact commands added later.
    bottom->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->setSpacing(0);
    outer->addLayout(middle, 1);
    outer->addLayout(bottom);
}

QWidget* RibbonMainPanel::CreatePage(const QString& heading, int width) {
    // Each page holds a bold heading, a line and a closing stretch; entries are inserted before
    // the stretch, and width 0 sets no minimum.
    auto* page = new QWidget(pages);
    page->setBackgroundRole(QPalette::Base);
    page->setAutoFillBackground(true);
    page->setMinimumWidth(width);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    auto* title = new QLabel(heading, page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(title);
    layout->addWidget(new HorizontalLine(page));
    layout->addStretch();
    pages->addWidget(page);
    return page;
}

MainPanelItem* RibbonMainPanel::AddItem(QAction* action, QWidget* page) {
    auto* item = new MainPanelItem(action, MainPanelItem::Kind::Large, this);
    // Inserted before the column's trailing stretch, so items keep the order in which they were
    // added.
    column->insertWidget(column->count() - 1, item);
    items.append(item);
    connect(item, &QAbstractButton::clicked, this, [this, action] { Run(action); });
    // An item added with a null page shows the recent page on hover.
    connect(item, &MainPanelItem::Hovered, this, [this, page] { ShowPage(page); });
    return item;
}

void RibbonMainPanel::AddCommand(QAction* action) {
    AddItem(action, nullptr);
}

void RibbonMainPanel::AddSubMenuCommand(QAction* action, const QString& keyTip,
                                        const QString& menuKeyTip, const QString& heading,
                                        const QList<QAction*>& subItems) {
    QWidget* page = CreatePage(heading, 0);
    // CreatePage gave the page a QVBoxLayout, so the cast holds.
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    for (QAction* subAction : subItems) {
        auto* entry = new MainPanelItem(subAction, MainPanelItem::Kind::Detailed, page);
        // Sub-menu entries go before the page's stretch; they are not added to items, so neither
        // Commands nor the item keys see them.
        layout->insertWidget(layout->count() - 1, entry);
        connect(entry, &QAbstractButton::clicked, this, [this, subAction] { Run(subAction); });
    }
    MainPanelItem* item = AddItem(action, page);
    item->SetHasSubMenu(true);
    item->SetKeyTip(keyTip);
    // keyPressEvent checks these keys before the item keys.
    menuKeys.append({menuKeyTip, page});
}

void RibbonMainPanel::AddSeparator() {
    column->insertWidget(column->count() - 1, new HorizontalLine(this));
}

void RibbonMainPanel::SetRecentList(const QString& heading, int width) {
    recentHeading = heading;
    recentPage = CreatePage(heading, width);
    // The recent page is shown at once.
    pages->setCurrentWidget(recentPage);
}

void RibbonMainPanel::AddBottomCommand(QAction* action) {
    auto* item = new MainPanelItem(action, MainPanelItem::Kind::Compact, this);
    bottom->addWidget(item);
    // Bottom commands are kept in bottomCommands as well as in items, so Commands lists them too.
    bottomCommands.append(action);
    items.append(item);
    connect(item, &QAbstractButton::clicked, this, [this, action] { Run(action); });
}

QList<QAction*> RibbonMainPanel::Commands() const {
    QList<QAction*> commands;
    // Returns the actions of the column and bottom items in the order they were added.
    for (const MainPanelItem* item : items) {
        commands.append(item->Action());
    }
    return commands;
}

void RibbonMainPanel::ShowPage(QWidget* page) {
    pages->setCurrentWidget(page != nullptr ? page : recentPage);
}

void RibbonMainPanel::Run(QAction* action) {
    // The panel hides even when the action is disabled and nothing runs.
    hide();
    if (action->isEnabled()) {
        action->trigger();
    }
}

void RibbonMainPanel::Open(const QPoint& globalPosition) {
    // Each opening starts on the recent page, and the panel fits itself to its contents before
    // moving to the global position.
    ShowPage(nullptr);
    adjustSize();
    move(globalPosition);
    show();
}

void RibbonMainPanel::keyPressEvent(QKeyEvent* event) {
    const QString key = event->text();
    // Escape and keys without text go to QFrame, whose default closes a popup on Escape.
    if (!key.isEmpty() && event->key() != Qt::Key_Escape) {
        for (const auto& [menuKey, page] : menuKeys) {
            if (base::EqualsNoCase(menuKey, key)) {
                ShowPage(page);
                return;
            }
        }
        for (MainPanelItem* item : items) {
            if (base::EqualsNoCase(item->Key(), key)) {
                Run(item->Action());
                return;
            }
        }
    }
    QFrame::keyPressEvent(event);
}

void RibbonMainPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    // The whole frame is painted with the category background; the layouts add no other drawing.
    PaintCategoryBackground(painter, QRectF(rect()), pal);
}

} // namespace morvek::ui
