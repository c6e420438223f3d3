/*
 * Forwards each history-list operation to the wrapped combo box. The history entry pointer travels
 * as an integer in the item's user data, so the box does not own the entries, and each entry must
 * outlive its item.
 */
#include "ui/frame/history_list_box.h"

#include <QComboBox>

namespace morvek::ui {

void HistoryListBox::Clear() {
    box.clear();
}

int HistoryListBox::Count() const {
    return box.count();
}

QString HistoryListBox::ItemText(int index) const {
    return box.itemText(index);
}

const app::CHistoryData* HistoryListBox::ItemData(int index) const {
    // The stored integer is cast back to the entry pointer. An index that is out of range yields
    // an invalid variant, which reads as 0 and so gives null.
    return reinterpret_cast<const app::CHistoryData*>(box.itemData(index).value<quintptr>());
}

void HistoryListBox::RemoveItem(int index) {
    box.removeItem(index);
}

void HistoryListBox::AddItem(const QString& text, const app::CHistoryData* entry) {
    box.addItem(text, QVariant::fromValue(reinterpret_cast<quintptr>(entry)));
}

void HistoryListBox::SelectItem(int index) {
    box.setCurrentIndex(index);
}

const app::CHistoryData* HistoryListBox::SelectedData() const {
    // With no current item, such as in an empty box, currentIndex is -1 and the result is null.
    return box.currentIndex() < 0 ? nullptr : ItemData(box.currentIndex());
}

} // namespace morvek::ui
