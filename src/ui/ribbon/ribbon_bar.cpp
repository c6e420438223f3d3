/*
 * Lays out and paints the ribbon in a grid: the application button in column 0 across the first
 * two rows, the quick-access and tab rows in column 1, and the stacked category pages across the
 * bottom row. Each AddCategory adds a page and a tab, and SetCurrentCategory keeps the shown page
 * and the tabs' checked marks in step. The application button opens the main panel just below
 * itself. Painting draws the current page and its checked tab as one united outline.
 */
#include "ui/ribbon/ribbon_bar.h"

#include "ui/ribbon/application_button.h"
#include "ui/ribbon/command_action.h"
#include "ui/ribbon/key_tips.h"
#include "ui/ribbon/main_panel.h"
#include "ui/ribbon/ribbon_button.h"
#include "ui/ribbon/ribbon_category.h"
#include "ui/ribbon/ribbon_paint.h"
#include "ui/ribbon/ribbon_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>

namespace morvek::ui {

RibbonBar::RibbonBar(QWidget* parent)
    : QWidget(parent), quickAccessRow(new QHBoxLayout), tabRow(new QHBoxLayout),
      pages(new QStackedWidget(this)), keyTips(new KeyTips(this)) {
    quickAccessRow->setContentsMargins(4, 1, 0, 0);
    quickAccessRow->setSpacing(1);
    // Because the stretch comes first, elements inserted at an index below it pack to the left,
    // while anything appended later lands on the right.
    quickAccessRow->addStretch();
    tabRow->setContentsMargins(6, 0, 2, 0);
    tabRow->setSpacing(2);
    tabRow->addStretch();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    // Column 0 keeps at least 45 pixels for the application button.
    grid->setColumnMinimumWidth(0, 45);
    grid->addLayout(quickAccessRow, 0, 1);
    grid->addLayout(tabRow, 1, 1);
    grid->addWidget(pages, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAutoFillBackground(false);
}

void RibbonBar::SetApplicationButton(const QPixmap& picture, const QString& keyTip,
                                     const QString& toolTip, RibbonMainPanel* panel) {
    appButton = new ApplicationButton(picture, this);
    appButton->setToolTip(toolTip);
    SetKeyTip(appButton, keyTip);
    // The layout is the grid built in the constructor; the button spans the quick-access and tab
    // rows.
    static_cast<QGridLayout*>(layout())->addWidget(appButton, 0, 0, 2, 1, Qt::AlignTop);
    mainPanel = panel;
    // Giving the panel the bar as parent would otherwise reset its window flags; passing its own
    // flags keeps it a separate window.
    mainPanel->setParent(this, mainPanel->windowFlags());
    connect(appButton, &QAbstractButton::clicked, this, &RibbonBar::OpenMainPanel);
}

void RibbonBar::OpenMainPanel() {
    if (mainPanel != nullptr && appButton != nullptr) {
        // The panel opens at the button's bottom-left corner, in screen coordinates.
        mainPanel->Open(appButton->mapToGlobal(QPoint(0, appButton->height())));
    }
}

// A category without a key tip of its own is reached by the first letter of its label.
RibbonCategory* RibbonBar::AddCategory(const QString& label, const QString& keyTip) {
    auto* category = new RibbonCategory(label, keyTip.isEmpty() ? label.left(1) : keyTip, pages);
    pages->addWidget(category);
    auto* tab = new RibbonTab(category, this);
    // Tabs are inserted before the stretch, in the order the categories are added.
    tabRow->insertWidget(static_cast<int>(tabs.size()), tab, 0, Qt::AlignBottom);
    tabs.append(tab);
    connect(tab, &QAbstractButton::clicked, this,
            [this, category] { SetCurrentCategory(category); });
    // The first category added becomes current.
    if (tabs.size() == 1) {
        SetCurrentCategory(category);
    }
    return category;
}

RibbonCategory* RibbonBar::CurrentCategory() const {
    // Each page added to the stack here is a RibbonCategory; with no categories this returns
    // nullptr.
    return static_cast<RibbonCategory*>(pages->currentWidget());
}

void RibbonBar::SetCurrentCategory(RibbonCategory* category) {
    pages->setCurrentWidget(category);
    for (RibbonTab* tab : tabs) {
        tab->setChecked(tab->Category() == category);
    }
    update();
}

void RibbonBar::AddQuickAccess(QAction* action) {
    auto* button = new RibbonButton(action, RibbonButton::Size::ImageOnly, this);
    quickAccessRow->insertWidget(static_cast<int>(quickAccess.size()), button);
    quickAccess.append(button);
    // Quick-access key tips are their positions: "1", "2", and so on.
    SetKeyTip(button, QString::number(quickAccess.size()));
}

void RibbonBar::AddTabRowElement(QWidget* element) {
    element->setParent(this);
    tabRow->addWidget(element, 0, Qt::AlignVCenter);
    tabRowElements.append(element);
}

// The page and the chosen tab are one shape, so the tab opens into its page.
void RibbonBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    QLinearGradient back(0, 0, 0, height());
    back.setColorAt(0.0, Mix(pal.color(QPalette::Window), pal.color(QPalette::Light), 0.45));
    back.setColorAt(1.0, pal.color(QPalette::Window));
    painter.fillRect(rect(), back);

    const QRectF page = QRectF(pages->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(page, 3, 3);
    for (const RibbonTab* tab : tabs) {
        if (tab->isChecked()) {
            QPainterPath tabShape;
            // The tab's rectangle reaches 4 pixels down into the page, so the union leaves no seam
            // between them.
            const QRectF area = QRectF(tab->geometry()).adjusted(0.5, 0.5, -0.5, 4);
            tabShape.addRoundedRect(area, 3, 3);
            shape = shape.united(tabShape);
        }
    }
    const QColor window = pal.color(QPalette::Window);
    const QColor light = pal.color(QPalette::Light);
    // The gradient starts 24 pixels above the page, so the checked tab above it is filled with the
    // lighter part.
    QLinearGradient fill(0, page.top() - 24, 0, page.bottom());
    fill.setColorAt(0.0, Mix(window, light, 0.85));
    fill.setColorAt(0.3, Mix(window, light, 0.6));
    fill.setColorAt(1.0, Mix(window, light, 0.2));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, fill);
    painter.setPen(FrameColour(pal));
    // Simplifying removes the inner edges where tab and page overlap, leaving one outline.
    painter.drawPath(shape.simplified());
}

} // namespace morvek::ui
