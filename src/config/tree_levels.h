#pragma once

#include "config/tree_window.h"

#include <array>
#include <optional>

namespace morvek::config {

// An item without level stands beside the item before it.
inline constexpr int kNoTreeLevel = -1;
// An item of level n is the parent for level n + 1, so the table holds one slot more than
// the highest level.
inline constexpr int kTreeLevelSlots = 100;
inline constexpr int kMaxTreeLevel = kTreeLevelSlots - 2;

// Where the items of one tree file go by their levels: 0 is the top level, an item of level
// n + 1 hangs under the last item of level n placed before it, an item without level beside
// the item before it.
class TreeLevels final {
public:
    // The parent for an item of that level; nothing when the level has no parent or lies
    // outside -1 to kMaxTreeLevel, so that the item cannot be placed.
    std::optional<TreeItemHandle> ParentFor(int level) const;
    // Notes an item placed under `parent` as the one that later levels refer to.
    void Placed(int level, TreeItemHandle parent, TreeItemHandle item);

private:
    std::array<TreeItemHandle, kTreeLevelSlots> parents{};
    TreeItemHandle previousParent = kNoTreeItem;
};

} // namespace morvek::config
