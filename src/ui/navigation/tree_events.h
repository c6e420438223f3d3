#pragma once

#include "config/tree_window.h"

#include <QString>
#include <QtGlobal>

namespace morvek::ui {

class NavigationTree;

// What a tree reports to its owner; the main frame implements it.
class TreeEvents {
public:
    virtual ~TreeEvents() = default;
    // A keyboard selection change, or a click on an item's icon or label (also on the
    // selected item).
    virtual void OnTreeItemActivated(NavigationTree& tree, config::TreeItemHandle item,
                                     qsizetype data) = 0;
    // The info tip of an item; empty shows none.
    virtual QString TreeItemTooltip(NavigationTree& tree, qsizetype data) = 0;
};

} // namespace morvek::ui
