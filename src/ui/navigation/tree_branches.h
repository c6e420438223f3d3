#pragma once

#include <QList>
#include <QRect>

class QPainter;
class QPalette;

namespace morvek::ui {

// What the indentation of one tree row shows: dotted lines joining the item to its parent
// and siblings, and a plus or minus box on items with children.
struct BranchRow {
    // One entry per ancestor, the top level first: whether a later sibling of that
    // ancestor follows, so that its line runs on past this row.
    QList<bool> ancestorLinesContinue;
    bool siblingAbove = false; // also true for an item with a parent
    bool siblingBelow = false;
    bool hasChildren = false;
    bool expanded = false;
};

// rect is the row's whole indentation; each level takes `indentation` pixels of it,
// counted from its right edge.
void PaintBranches(QPainter& painter, const QRect& rect, int indentation, const BranchRow& row,
                   const QPalette& palette);

} // namespace morvek::ui
