/*
 * Keeps a navigation tree and an area bar entirely in memory. Items live in a vector in insertion
 * order, and a handle is one more than its item's index, so kNoTreeItem (0) never names an item.
 * Each item lists its children's handles, and top-level handles go into roots. Find maps a handle
 * to its item, and the other accessors go through it, giving an empty value for unknown handles.
 * The area bar keeps its tabs in a list and hands out memory trees for them through
 * CreateTreeWindow.
 */
#include "config/memory_tree.h"

namespace morvek::config {

TreeItemHandle MemoryTreeWindow::InsertItem(TreeItemHandle parent, const QString& text, int image,
                                            int selectedImage, qsizetype data) {
    // An unknown parent is refused before anything is stored, so no item is added for it.
    if (parent != kNoTreeItem && !Find(parent)) {
        return kNoTreeItem;
    }
    items.push_back(Item{parent, text, image, selectedImage, data, false, false, {}});
    // The handle is the new size, so the first item gets handle 1 for items[0]. Handles stay valid
    // because items are never removed.
    const auto handle = static_cast<TreeItemHandle>(items.size());
    if (Item* parentItem = FindItem(parent)) {
        parentItem->children.append(handle);
    } else {
        roots.append(handle);
    }
    return handle;
}

QList<TreeItemHandle> MemoryTreeWindow::ChildItems(TreeItemHandle parent) const {
    if (parent == kNoTreeItem) {
        return roots;
    }
    const Item* item = Find(parent);
    return item ? item->children : QList<TreeItemHandle>();
}

QString MemoryTreeWindow::ItemText(TreeItemHandle item) const {
    const Item* found = Find(item);
    return found ? found->text : QString();
}

qsizetype MemoryTreeWindow::ItemData(TreeItemHandle item) const {
    const Item* found = Find(item);
    // -1 matches the default data of an Item.
    return found ? found->data : -1;
}

void MemoryTreeWindow::Expand(TreeItemHandle item) {
    if (Item* found = FindItem(item)) {
        found->expanded = true;
    }
}

void MemoryTreeWindow::SetItemBold(TreeItemHandle item, bool bold) {
    if (Item* found = FindItem(item)) {
        found->bold = bold;
    }
}

const MemoryTreeWindow::Item* MemoryTreeWindow::Find(TreeItemHandle item) const {
    // With two items, handle 3 fails the size check. Handle 0 needs its own test, since it would
    // otherwise read items[-1].
    const bool known = item != kNoTreeItem && item <= items.size();
    return known ? &items[item - 1] : nullptr;
}

MemoryTreeWindow::Item* MemoryTreeWindow::FindItem(TreeItemHandle item) {
    // The non-const lookup reuses the const one; the cast is sound because *this is not const
    // here.
    return const_cast<Item*>(std::as_const(*this).Find(item));
}

int MemoryTreeWindow::Depth(TreeItemHandle item) const {
    int depth = 0;
    // Follows parent links upward: a top-level item gives 0 and its child gives 1. An unknown
    // handle also gives 0.
    for (const Item* found = Find(item); found && found->parent != kNoTreeItem;
         found = Find(found->parent)) {
        ++depth;
    }
    return depth;
}

void MemoryAreaBar::RemoveAllTabs() {
    tabs.clear();
    activeTab = -1;
}

void MemoryAreaBar::AddCalendarTab(const QString& label, bool visible) {
    // calendarCreated is set by a calendar tab and is never reset, not even by RemoveAllTabs.
    calendarCreated = true;
    tabs.append(Tab{label, 0, visible, nullptr});
}

void MemoryAreaBar::AddAreaTab(TreeWindow& tree, const QString& label, int icon) {
    tabs.append(Tab{label, icon, true, &tree});
}

void MemoryAreaBar::SetActiveTab(int tab) {
    // An index out of range leaves the active tab unchanged.
    if (tab >= 0 && tab < TabCount()) {
        activeTab = tab;
    }
}

QString MemoryAreaBar::TabLabel(int tab) const {
    return tab >= 0 && tab < TabCount() ? tabs[tab].label : QString();
}

std::unique_ptr<TreeWindow> MemoryAreaBar::CreateTreeWindow(int controlId) {
    return std::make_unique<MemoryTreeWindow>(controlId);
}

} // namespace morvek::config
