/*
 * A panel that holds its elements in a content widget, which it positions by hand and which is not
 * part of any layout of the panel. Inside content, a row of columns is built up by AddLarge,
 * AddSmall and AddSeparator; each call re-measures content through FitContent. SetCollapsed swaps
 * content for a large button. That button's action opens a popup frame and reparents content into
 * it. When the popup hides, an event filter hands content back to the panel and restores its
 * position and visibility.
 */
#include "ui/ribbon/ribbon_panel.h"

#include "ui/ribbon/ribbon_button.h"
#include "ui/ribbon/ribbon_paint.h"
#include "ui/ribbon/ribbon_separator.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace morvek::ui {
namespace {

constexpr int kRowsPerColumn = 3;
// The content height is fixed; sizeHint adds the 3-pixel top offset, a 3-pixel gap and the label
// strip below it.
constexpr int kContentHeight = 68;
constexpr int kMargin = 4;

// The picture of a collapsed panel: its image on a small rounded plate, at large size.
QIcon CollapsedIcon(const QPixmap& image, const QPalette& palette) {
    // The plate is 32 pixels square, with the hover background in 3..29. Drawing at (8, 8) centres
    // a 16-pixel image.
    QPixmap plate(32, 32);
    plate.fill(Qt::transparent);
    QPainter painter(&plate);
    PaintHotBackground(painter, QRectF(3, 3, 26, 26), palette, HotState::Hover);
    painter.drawPixmap(8, 8, image);
    painter.end();
    return QIcon(plate);
}

} // namespace

RibbonPanel::RibbonPanel(const QString& text, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), label(text), image(picture), content(new QWidget(this)),
      columns(new QHBoxLayout(content)) {
    columns->setSpacing(2);
    columns->setContentsMargins(0, 0, 0, 0);
    content->move(kMargin, 3);
    // The icon bakes in palette colours, so changeEvent rebuilds it when the palette changes.
    auto* collapseAction = new QAction(CollapsedIcon(image, palette()), label, this);
    collapsedButton = new RibbonButton(collapseAction, RibbonButton::Size::Large, this);
    collapsedButton->move(kMargin, 3);
    collapsedButton->SetShowsArrow(true);
    // The button stays hidden until SetCollapsed(true) swaps it in for content.
    collapsedButton->hide();
    connect(collapseAction, &QAction::triggered, this, &RibbonPanel::ShowPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

// The popup goes with the panel; its last hide must not reach the panel being destroyed.
RibbonPanel::~RibbonPanel() {
    if (popup != nullptr) {
        popup->removeEventFilter(this);
    }
}

QAbstractButton* RibbonPanel::CollapsedButton() const {
    return collapsedButton;
}

int RibbonPanel::LabelHeight() const {
    return fontMetrics().height() + 4;
}

void RibbonPanel::CloseColumn() {
    // After this, the next AddSmall starts a fresh column instead of filling the old one.
    column = nullptr;
    columnCount = 0;
}

void RibbonPanel::AddLarge(QWidget* element) {
    CloseColumn();
    columns->addWidget(element, 0, Qt::AlignTop);
    elements.append(element);
    FitContent();
}

void RibbonPanel::AddSmall(QWidget* element) {
    // A new column is started when none is open or the open one is full. For example, four small
    // elements give one column of three and a second column holding the fourth.
    if (column == nullptr || columnCount == kRowsPerColumn) {
        column = new QVBoxLayout;
        column->setSpacing(1);
        column->setContentsMargins(0, 0, 0, 0);
        // The stretch goes in first, and elements are inserted at columnCount before it, so they
        // stack from the top.
        column->addStretch();
        columns->addLayout(column);
        columnCount = 0;
    }
    column->insertWidget(columnCount, element, 0, Qt::AlignLeft);
    ++columnCount;
    elements.append(element);
    FitContent();
}

void RibbonPanel::AddSeparator() {
    CloseColumn();
    // A separator closes the column but is not added to elements.
    columns->addWidget(new RibbonSeparator(content));
    FitContent();
}

// A nested column does not tell the row that it grew, so the row is measured afresh.
void RibbonPanel::FitContent() {
    columns->invalidate();
    // The content width comes from the row's layout while the height stays fixed; updateGeometry
    // makes the panel's new sizeHint visible to its parent.
    content->resize(columns->sizeHint().width(), kContentHeight);
    updateGeometry();
}

void RibbonPanel::resizeEvent(QResizeEvent* event) {
    // The collapsed button fills the panel's height less 3 pixels above and below.
    collapsedButton->resize(collapsedButton->width(), height() - 6);
    // While content is inside the popup, it is not moved.
    if (content->parent() == this) {
        // Content is centred because ExpandedWidth can exceed it when the label is the wider of
        // the two.
        content->move((width() - content->width()) / 2, 3);
    }
    QWidget::resizeEvent(event);
}

void RibbonPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        collapsedButton->defaultAction()->setIcon(CollapsedIcon(image, palette()));
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // A font or style change alters the elements' sizes, so content is re-measured.
        FitContent();
    }
    QWidget::changeEvent(event);
}

int RibbonPanel::ExpandedWidth() const {
    // For example, a 60-pixel label needs 76 pixels; with content 100 pixels wide, the panel takes
    // max(108, 76) = 108.
    const int labelWidth = fontMetrics().horizontalAdvance(label) + 16;
    return std::max(content->width() + 2 * kMargin, labelWidth);
}

int RibbonPanel::CollapsedWidth() const {
    return collapsedButton->sizeHint().width() + 2 * kMargin;
}

void RibbonPanel::SetCollapsed(bool collapse) {
    // Repeating the current state does nothing, which avoids needless relayouts from FitPanels on
    // every resize.
    if (collapse == collapsed) {
        return;
    }
    collapsed = collapse;
    content->setVisible(!collapsed);
    collapsedButton->setVisible(collapsed);
    updateGeometry();
    update();
}

QSize RibbonPanel::sizeHint() const {
    return {collapsed ? CollapsedWidth() : ExpandedWidth(), kContentHeight + 6 + LabelHeight()};
}

void RibbonPanel::ShowPopup() {
    if (popup == nullptr) {
        // The popup is created on first use, kept for later openings, and owned by the panel.
        popup = new QFrame(this, Qt::Popup);
        popup->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(popup);
        layout->setContentsMargins(kMargin, 3, kMargin, 3);
        // The filter lets eventFilter take content back when the popup closes.
        popup->installEventFilter(this);
    }
    // The reparenting moves content out of the panel; the popup's layout then sizes and places it.
    content->setParent(popup);
    popup->layout()->addWidget(content);
    content->show();
    popup->adjustSize();
    // The popup opens directly below the panel's bottom edge.
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}

void RibbonPanel::TakeBackContent() {
    popup->layout()->removeWidget(content);
    // Changing the parent hides a widget, so its visibility is set again below.
    content->setParent(this);
    content->move((width() - content->width()) / 2, 3);
    // If the panel was expanded while the popup was open, content becomes visible again here.
    content->setVisible(!collapsed);
}

bool RibbonPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == popup && event->type() == QEvent::Hide) {
        TakeBackContent();
    }
    return QWidget::eventFilter(watched, event);
}

void RibbonPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette pal = palette();
    const int labelHeight = LabelHeight();
    // A collapsed panel gets no label strip and no label text.
    PaintPanelFrame(painter, QRectF(rect()), collapsed ? 0 : labelHeight, pal);
    if (collapsed) {
        return;
    }
    painter.setPen(
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(0, height() - labelHeight, width(), labelHeight - 1), Qt::AlignCenter,
                     label);
}

} // namespace morvek::ui
