#pragma once

#include <QPoint>

class QTreeWidget;
class QTreeWidgetItem;

namespace morvek::ui {

// Where a point of a tree's viewport lies, as far as a click there matters.
struct TreeHit {
    enum class Part {
        Nothing,      // outside the items, an indent, or right of a label
        ExpandButton, // the button that expands or collapses the item
        Item,         // the item's icon or label
    };
    Part part = Part::Nothing;
    QTreeWidgetItem* item = nullptr; // the item of the row; nullptr outside the items

    // On an item's row, but neither on its button nor on its icon or label.
    bool IsBesideItem() const { return item && part == Part::Nothing; }
};

TreeHit HitTest(const QTreeWidget& tree, QPoint viewportPos);

// Whether the item's label reaches beyond the visible part of the tree (or of its cell), so
// that it cannot be read whole.
bool IsLabelCut(const QTreeWidget& tree, const QTreeWidgetItem& item);

} // namespace morvek::ui
