/*
 * Chooses parents for tree items by level: parents[n + 1] holds the last item placed at level n,
 * and previousParent holds the parent of the item before.
 */
#include "config/tree_levels.h"

namespace morvek::config {

std::optional<TreeItemHandle> TreeLevels::ParentFor(int level) const {
    if (level == kNoTreeLevel) {
        return previousParent;
    }
    if (level == 0) {
        return kNoTreeItem;
    }
    if (level < 0 || level > kMaxTreeLevel) {
        return std::nullopt;
    }
    const TreeItemHandle parent = parents[static_cast<size_t>(level)];
    return parent == kNoTreeItem ? std::nullopt : std::optional(parent);
}

void TreeLevels::Placed(int level, TreeItemHandle parent, TreeItemHandle item) {
    previousParent = parent;
    if (level != kNoTreeLevel) {
        // The highest level, 98, writes slot 99, the last of the 100.
        parents[static_cast<size_t>(level) + 1] = item;
    }
}

} // namespace morvek::config
