#pragma once

#include "app/history.h"

class QComboBox;

namespace morvek::ui {

// The ribbon's combo box of visited pages as the history fills it; each item carries its
// history entry.
class HistoryListBox final : public app::HistoryList {
public:
    explicit HistoryListBox(QComboBox& comboBox) : box(comboBox) {}

    void Clear() override;
    int Count() const override;
    QString ItemText(int index) const override;
    const app::CHistoryData* ItemData(int index) const override;
    void RemoveItem(int index) override;
    void AddItem(const QString& text, const app::CHistoryData* entry) override;
    void SelectItem(int index) override;
    const app::CHistoryData* SelectedData() const override;

private:
    QComboBox& box;
};

} // namespace morvek::ui
