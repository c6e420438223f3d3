#pragma once

namespace morvek::config {

// The cells of the committed icon strips (res/): an area's icon and a tree item's icons are
// numbers from 0 to one less than these; -1 shows none.
inline constexpr int kAreaIconCount = 56;
inline constexpr int kTreeIconCount = 121;

} // namespace morvek::config
