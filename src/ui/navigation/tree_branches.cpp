/*
 * Paints the dotted connector lines and the plus or minus box of one tree row into the row's
 * indentation rectangle. PaintBranches works through the levels from the left edge of the indented
 * part: one vertical line for each ancestor whose line continues, then the row's own vertical and
 * horizontal connectors, and last the box, which PaintExpandBox draws only for rows with children.
 * The painter state is saved and restored around all of it.
 */
#include "ui/navigation/tree_branches.h"

#include <QPainter>
#include <QPalette>

namespace morvek::ui {
namespace {

constexpr int kBoxSize = 9;

QPen DottedPen(const QPalette& palette) {
    // Width 0 gives a cosmetic one-pixel pen, and the 1,1 dash pattern alternates one pixel drawn
    // and one skipped.
    QPen pen(palette.color(QPalette::Dark), 0);
    pen.setDashPattern({1.0, 1.0});
    return pen;
}

void PaintExpandBox(QPainter& painter, QPoint centre, bool expanded, const QPalette& palette) {
    // With kBoxSize 9 the rectangle starts at centre minus 4 with size 8, so the outline covers
    // the 9 pixels from centre-4 to centre+4; arm is 9/2-2 = 2, so the minus and plus strokes run
    // from centre-2 to centre+2.
    const QRect box(centre.x() - kBoxSize / 2, centre.y() - kBoxSize / 2, kBoxSize - 1,
                    kBoxSize - 1);
    painter.setPen(QPen(palette.color(QPalette::Dark), 0));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRect(box);
    painter.setPen(QPen(palette.color(QPalette::Text), 0));
    const int arm = kBoxSize / 2 - 2;
    painter.drawLine(centre.x() - arm, centre.y(), centre.x() + arm, centre.y());
    if (!expanded) {
        painter.drawLine(centre.x(), centre.y() - arm, centre.x(), centre.y() + arm);
    }
}

} // namespace

void PaintBranches(QPainter& painter, const QRect& rect, int indentation, const BranchRow& row,
                   const QPalette& palette) {
    // The ancestors plus the row's own level; with two ancestors, indentation 20 and rect.right()
    // 99, firstLeft is 100-60 = 40, and the levels take 40-59, 60-79 and 80-99.
    const auto levels = static_cast<int>(row.ancestorLinesContinue.size()) + 1;
    const int firstLeft = rect.right() + 1 - levels * indentation;
    const int middle = rect.center().y();
    painter.save();
    painter.setPen(DottedPen(palette));
    // Stops before the last level, which is the row's own column and is drawn below.
    for (int level = 0; level + 1 < levels; ++level) {
        if (row.ancestorLinesContinue[level]) {
            const int x = firstLeft + level * indentation + indentation / 2;
            painter.drawLine(x, rect.top(), x, rect.bottom());
        }
    }
    const int ownLeft = firstLeft + (levels - 1) * indentation;
    const QPoint centre(ownLeft + indentation / 2, middle);
    // Without a sibling above or below, the vertical line stops at the row middle, which gives an
    // L shape or a short stub.
    painter.drawLine(centre.x(), row.siblingAbove ? rect.top() : middle, centre.x(),
                     row.siblingBelow ? rect.bottom() : middle);
    // The horizontal arm ends 2 pixels short of the level's right edge.
    painter.drawLine(centre.x(), middle, ownLeft + indentation - 2, middle);
    if (row.hasChildren) {
        PaintExpandBox(painter, centre, row.expanded, palette);
    }
    painter.restore();
}

} // namespace morvek::ui
