/*
 * Lays out a category page's panels in one row, in the order they were added. When the page is
 * resized, panels are collapsed from the last one backwards until the remaining widths fit. Each
 * panel reports an expanded and a collapsed width. FitPanels adds up the expanded widths and,
 * while the total still exceeds the page width, subtracts what each collapse saves.
 */
#include "ui/ribbon/ribbon_category.h"

#include "ui/ribbon/ribbon_panel.h"

#include <QHBoxLayout>

namespace morvek::ui {
namespace {

constexpr int kSpacing = 3;
constexpr int kMargin = 4;

} // namespace

RibbonCategory::RibbonCategory(const QString& text, const QString& keys, QWidget* parent)
    : QWidget(parent), label(text), keyTip(keys), row(new QHBoxLayout(this)) {
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(kSpacing);
    // The trailing stretch keeps the panels packed to the left; AddPanel inserts each new panel
    // just before it.
    row->addStretch();
}

RibbonPanel* RibbonCategory::AddPanel(const QString& panelLabel, const QPixmap& image) {
    auto* panel = new RibbonPanel(panelLabel, image, this);
    // Index panels.size() is the stretch's position, so the new panel lands after the existing
    // panels and before the stretch.
    row->insertWidget(static_cast<int>(panels.size()), panel);
    panels.append(panel);
    return panel;
}

QSize RibbonCategory::sizeHint() const {
    int width = 2 * kMargin;
    int height = 0;
    for (const RibbonPanel* panel : panels) {
        // Spacing is counted once per panel, so a trailing gap is always included.
        width += panel->ExpandedWidth() + kSpacing;
        height = std::max(height, panel->sizeHint().height());
    }
    return {width, height + 2 * kMargin};
}

QSize RibbonCategory::minimumSizeHint() const {
    // A minimum width of 0 lets the parent shrink the page below its sizeHint; FitPanels answers
    // that by collapsing panels.
    return {0, sizeHint().height()};
}

void RibbonCategory::FitPanels() {
    int needed = 2 * kMargin;
    for (const RibbonPanel* panel : panels) {
        needed += panel->ExpandedWidth() + kSpacing;
    }
    // Example: width 300, three panels each 100 expanded and 40 collapsed: needed = 8 + 3·103 =
    // 317 > 300, so the last collapses and needed drops to 257; the other two then fit and stay
    // expanded.
    for (qsizetype i = panels.size() - 1; i >= 0; --i) {
        RibbonPanel* panel = panels.at(i);
        const bool collapse = needed > width();
        if (collapse) {
            needed -= panel->ExpandedWidth() - panel->CollapsedWidth();
        }
        panel->SetCollapsed(collapse);
    }
}

void RibbonCategory::resizeEvent(QResizeEvent* event) {
    FitPanels();
    QWidget::resizeEvent(event);
}

} // namespace morvek::ui
