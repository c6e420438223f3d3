#include "ui/navigation/item_hit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

namespace morvek::ui {
namespace {

QStyleOptionViewItem ItemOption(const QTreeWidget& tree, const QTreeWidgetItem& item) {
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = tree.visualItemRect(&item);
    const QVariant itemFont = item.data(0, Qt::FontRole);
    option.font = itemFont.isValid() ? itemFont.value<QFont>() : tree.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.text = item.text(0);
    option.icon = item.icon(0);
    option.features = QStyleOptionViewItem::HasDisplay;
    if (!option.icon.isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
    }
    option.decorationSize = tree.iconSize();
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return option;
}

// Where an item's icon and label lie in the viewport: the label as wide as its whole text,
// and the room the item's cell gives the text.
struct LabelGeometry {
    QRect icon;
    QRect label;
    QRect textRoom;
};

LabelGeometry LabelGeometryOf(const QTreeWidget& tree, const QTreeWidgetItem& item) {
    const QStyleOptionViewItem option = ItemOption(tree, item);
    const QStyle* style = tree.style();
    LabelGeometry geometry;
    geometry.icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, &tree);
    geometry.textRoom = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &tree);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, &tree) + 1;
    const QSize labelSize(option.fontMetrics.horizontalAdvance(option.text) + 2 * margin,
                          geometry.textRoom.height());
    geometry.label = QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                         labelSize, geometry.textRoom);
    return geometry;
}

// The cell of a tree item may be wider than its label; the part a click counts on is the
// icon and the text itself.
QRect IconAndLabelRect(const QTreeWidget& tree, const QTreeWidgetItem& item) {
    const LabelGeometry geometry = LabelGeometryOf(tree, item);
    const QRect label = geometry.label.intersected(geometry.textRoom);
    return geometry.icon.isValid() ? geometry.icon.united(label) : label;
}

// The indentation cell just before the item's own cell holds its expand button.
QRect ExpandButtonRect(const QTreeWidget& tree, const QTreeWidgetItem& item) {
    const QRect cell = tree.visualItemRect(&item);
    const int indent = tree.indentation();
    const int left = tree.isRightToLeft() ? cell.right() + 1 : cell.left() - indent;
    return {left, cell.top(), indent, cell.height()};
}

bool HasExpandButton(const QTreeWidgetItem& item) {
    return item.childCount() > 0 || item.childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

} // namespace

bool IsLabelCut(const QTreeWidget& tree, const QTreeWidgetItem& item) {
    const LabelGeometry geometry = LabelGeometryOf(tree, item);
    const QRect shown = geometry.textRoom.intersected(tree.viewport()->rect());
    return geometry.label.left() < shown.left() || geometry.label.right() > shown.right();
}

TreeHit HitTest(const QTreeWidget& tree, QPoint viewportPos) {
    QTreeWidgetItem* item = tree.itemAt(viewportPos);
    if (!item) {
        return {};
    }
    if (IconAndLabelRect(tree, *item).contains(viewportPos)) {
        return {TreeHit::Part::Item, item};
    }
    if (HasExpandButton(*item) && ExpandButtonRect(tree, *item).contains(viewportPos)) {
        return {TreeHit::Part::ExpandButton, item};
    }
    return {TreeHit::Part::Nothing, item};
}

} // namespace morvek::ui
