/*
 * Implements the tree window interface on a QTreeWidget. Handles are item addresses. Each one
 * InsertItem creates is recorded, so FindItem turns only these back into items. Keys that move the
 * current item, and a press and release on the same item's icon or label, go through Activate to
 * TreeEvents::OnTreeItemActivated. Clicks beside an item are swallowed by HitTest checks. Tooltips
 * ask TreeEvents for text and fall back to a cut label. Left-to-right branch lines are painted by
 * PaintBranches from a BranchRow built for each row.
 */
#include "ui/navigation/navigation_tree.h"

#include "base/wrap_text.h"
#include "ui/icons/icon_strip.h"
#include "ui/navigation/item_hit.h"
#include "ui/navigation/navigation_item.h"
#include "ui/navigation/tree_branches.h"
#include "ui/navigation/tree_events.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>
#include <utility>

namespace morvek::ui {

using config::kNoTreeItem;
using config::TreeItemHandle;

namespace {

// Windows colour values are 0x00BBGGRR.
QColor FromColourRef(quint32 colourRef) {
    // Red is the low byte: 0x000080FF gives red 255, green 128 and blue 0.
    return QColor::fromRgb(static_cast<int>(colourRef & 0xFFu),
                           static_cast<int>((colourRef >> 8) & 0xFFu),
                           static_cast<int>((colourRef >> 16) & 0xFFu));
}

QColor ReadableTextOn(const QColor& background) {
    // Dark navy gets white text and light grey gets black.
    return background.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

// A tooltip wrapped at a readable width. The portal's texts are plain: one that looks like
// markup is shown as it reads, with the same line breaks.
QString TooltipShown(const QString& text) {
    // The wrap width is the shared tooltip column count.
    const QString lines = base::WrapText(text, base::kTooltipColumns);
    // QToolTip would render such a text as HTML, so it is escaped, with its line breaks turned
    // into markup.
    return Qt::mightBeRichText(lines) ? Qt::convertFromPlainText(lines, Qt::WhiteSpaceNormal)
                                      : lines;
}

} // namespace

NavigationTree::NavigationTree(int id, TreeEvents& treeEvents, QWidget* parent)
    : QTreeWidget(parent), controlId(id), events(treeEvents) {
    setObjectName(QString::number(controlId));
    setColumnCount(1);
    header()->hide();
    // Top-level items get expand buttons too, in the indentation cell that ExpandButtonRect
    // assumes.
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Square, at the tree strip's cell size, matching the pictures NavigationItem builds.
    setIconSize({CellSize(IconStrip::Tree), CellSize(IconStrip::Tree)});
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    // Long labels stay whole: the column is as wide as the widest label, and the tree
    // scrolls sideways when that is wider than the bar.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Per-pixel scrolling moves sideways smoothly over the wide column.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    KeepSelectionColoursWithoutFocus();
}

TreeItemHandle NavigationTree::HandleOf(const QTreeWidgetItem* item) {
    return reinterpret_cast<TreeItemHandle>(item);
}

NavigationItem* NavigationTree::FindItem(TreeItemHandle item) const {
    // Only handles recorded by InsertItem are cast back, so a value this tree never handed out
    // gives nullptr.
    return handles.contains(item)
               ? static_cast<NavigationItem*>(reinterpret_cast<QTreeWidgetItem*>(item))
               : nullptr;
}

TreeItemHandle NavigationTree::InsertItem(TreeItemHandle parent, const QString& text, int image,
                                          int selectedImage, qsizetype itemData) {
    NavigationItem* parentItem = FindItem(parent);
    // kNoTreeItem means the top level. Any other unknown parent creates nothing and returns
    // kNoTreeItem.
    if (parent != kNoTreeItem && !parentItem) {
        return kNoTreeItem;
    }
    auto* item = new NavigationItem(text, image, selectedImage, itemData);
    if (parentItem) {
        parentItem->addChild(item);
    } else {
        addTopLevelItem(item);
    }
    const TreeItemHandle handle = HandleOf(item);
    // Recorded so that FindItem and the other handle methods accept it.
    handles.insert(handle);
    return handle;
}

QList<TreeItemHandle> NavigationTree::ChildItems(TreeItemHandle parent) const {
    // kNoTreeItem lists the top-level items through the invisible root. An unknown parent leaves
    // parentItem null, and the loop returns an empty list.
    const QTreeWidgetItem* parentItem =
        parent == kNoTreeItem ? invisibleRootItem() : FindItem(parent);
    QList<TreeItemHandle> children;
    for (int i = 0; parentItem && i < parentItem->childCount(); ++i) {
        children.append(HandleOf(parentItem->child(i)));
    }
    return children;
}

QString NavigationTree::ItemText(TreeItemHandle item) const {
    const NavigationItem* found = FindItem(item);
    return found ? found->text(0) : QString();
}

qsizetype NavigationTree::ItemData(TreeItemHandle item) const {
    const NavigationItem* found = FindItem(item);
    // -1 stands for an unknown handle.
    return found ? found->ItemData() : -1;
}

bool NavigationTree::IsItemBold(TreeItemHandle item) const {
    const NavigationItem* found = FindItem(item);
    return found && found->IsBold();
}

void NavigationTree::Expand(TreeItemHandle item) {
    if (NavigationItem* found = FindItem(item)) {
        found->setExpanded(true);
    }
}

void NavigationTree::SelectItem(TreeItemHandle item) {
    if (NavigationItem* found = FindItem(item)) {
        // Set directly, not through Activate, so TreeEvents hears nothing.
        setCurrentItem(found);
        scrollToItem(found);
    }
}

TreeItemHandle NavigationTree::SelectedItem() const {
    return HandleOf(currentItem());
}

void NavigationTree::SetItemBold(TreeItemHandle item, bool bold) {
    if (NavigationItem* found = FindItem(item)) {
        found->SetBold(bold);
    }
}

void NavigationTree::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

void NavigationTree::SetFontPixelSize(int pixels) {
    QFont treeFont = font();
    // A positive size is used as pixels. Otherwise the application's font for this widget is
    // copied in whichever unit it was given, pixels or points.
    if (pixels > 0) {
        treeFont.setPixelSize(pixels);
    } else {
        const QFont systemFont = QApplication::font(this);
        if (systemFont.pixelSize() > 0) {
            treeFont.setPixelSize(systemFont.pixelSize());
        } else {
            treeFont.setPointSizeF(systemFont.pointSizeF());
        }
    }
    setFont(treeFont);
}

void NavigationTree::SetBackgroundColour(quint32 colourRef) {
    const QColor background = FromColourRef(colourRef);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    // The text colour follows the background, so it stays readable on any colour set.
    colours.setColor(QPalette::Text, ReadableTextOn(background));
    setPalette(colours);
}

// A tree that has lost the focus still shows which item is selected, in the same colours.
void NavigationTree::KeepSelectionColoursWithoutFocus() {
    QPalette colours = palette();
    bool changed = false;
    // setPalette raises a PaletteChange that calls this again through changeEvent. The second pass
    // finds nothing to change and sets nothing, which ends the cycle.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        const QColor active = colours.color(QPalette::Active, role);
        if (colours.color(QPalette::Inactive, role) != active) {
            colours.setColor(QPalette::Inactive, role, active);
            changed = true;
        }
    }
    if (changed) {
        setPalette(colours);
    }
}

// A new application look brings new selection colours.
void NavigationTree::changeEvent(QEvent* event) {
    // The base class handles the event first, and then the inactive colours are made to match the
    // new palette.
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        KeepSelectionColoursWithoutFocus();
    }
}

void NavigationTree::Activate(QTreeWidgetItem* item) {
    // A null item, or one this tree did not create, reports nothing.
    if (const auto* found = FindItem(HandleOf(item))) {
        events.OnTreeItemActivated(*this, HandleOf(item), found->ItemData());
    }
}

// Every key that moves the selection (arrows, Home, End, pages, typing an item's first
// letters) activates the item it lands on.
void NavigationTree::keyPressEvent(QKeyEvent* event) {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* after = currentItem();
    // A key that leaves the current item unchanged, such as Right expanding it, reports nothing.
    if (after && after != before) {
        Activate(after);
    }
}

void NavigationTree::mousePressEvent(QMouseEvent* event) {
    // Reset on every press, so an earlier press cannot pair with a later release.
    pressedItem = nullptr;
    const TreeHit hit = HitTest(*this, event->position().toPoint());
    // Beside an item the tree takes the focus but does not select or expand anything.
    if (hit.IsBesideItem()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    // Only a left press on the icon or label is remembered. A press on the expand button goes to
    // the base class, which toggles the item.
    if (event->button() == Qt::LeftButton && hit.part == TreeHit::Part::Item) {
        pressedItem = hit.item;
    }
    QTreeWidget::mousePressEvent(event);
}

// A click is a press and a release on the same item's icon or label.
void NavigationTree::mouseReleaseEvent(QMouseEvent* event) {
    // pressedItem is cleared before the base class runs, so every release starts a new
    // press-release pair.
    QTreeWidgetItem* pressed = std::exchange(pressedItem, nullptr);
    QTreeWidget::mouseReleaseEvent(event);
    const TreeHit hit = HitTest(*this, event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed && hit.part == TreeHit::Part::Item &&
        hit.item == pressed) {
        Activate(pressed);
    }
}

void NavigationTree::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click beside an item does nothing. On the item itself, the base class handles it.
    if (HitTest(*this, event->position().toPoint()).IsBesideItem()) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

// Dragging with the button held does not move the selection.
void NavigationTree::mouseMoveEvent(QMouseEvent* event) {
    // Moves with no button held still reach the base class.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

bool NavigationTree::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The event counts as handled even when no tip is shown, so the base class's own tooltip
        // never appears.
        ShowTooltip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

// An item without a tooltip of its own whose label is cut shows its whole label instead.
QString NavigationTree::TooltipOf(const NavigationItem& item) {
    const QString own = events.TreeItemTooltip(*this, item.ItemData());
    // With no tooltip of its own, a cut label gives the label itself. A label that fits gives an
    // empty string, and the tip is hidden.
    return own.isEmpty() && IsLabelCut(*this, item) ? item.text(0) : own;
}

void NavigationTree::ShowTooltip(const QHelpEvent& event) {
    // itemAt gives nullptr off the items, and FindItem then gives nullptr too.
    const auto* item = FindItem(HandleOf(itemAt(event.pos())));
    const QString tip = item ? TooltipOf(*item) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // The item's rect keeps the tip open while the mouse stays on that row.
    QToolTip::showText(event.globalPos(), TooltipShown(tip), viewport(), visualItemRect(item));
}

void NavigationTree::drawBranches(QPainter* painter, const QRect& rect,
                                  const QModelIndex& index) const {
    // Right-to-left trees keep the style's own branch painting.
    if (isRightToLeft()) {
        QTreeWidget::drawBranches(painter, rect, index);
        return;
    }
    BranchRow row;
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
        // One flag per indent column, from the outermost ancestor to the parent, telling whether
        // that ancestor has a later sibling whose line passes this row.
        row.ancestorLinesContinue.prepend(ancestor.siblingAtRow(ancestor.row() + 1).isValid());
    }
    // A first child has its parent above it. Only the first top-level row has nothing above.
    row.siblingAbove = index.row() > 0 || index.parent().isValid();
    row.siblingBelow = index.siblingAtRow(index.row() + 1).isValid();
    row.hasChildren = model()->hasChildren(index);
    row.expanded = isExpanded(index);
    PaintBranches(*painter, rect, indentation(), row, palette());
}

} // namespace morvek::ui
