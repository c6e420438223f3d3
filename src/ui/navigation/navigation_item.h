#pragma once

#include <QTreeWidgetItem>
#include <QVariant>

namespace morvek::ui {

// An item of a navigation tree: its text, its icon pair from the tree strip, the item data
// of the navigation model and its bold state.
class NavigationItem final : public QTreeWidgetItem {
public:
    // image and selectedImage index the tree strip; a number outside it shows no picture
    // but keeps the room for one, so that all labels stay aligned.
    NavigationItem(const QString& text, int image, int selectedImage, qsizetype data);

    qsizetype ItemData() const;
    bool IsBold() const { return bold; }
    void SetBold(bool isBold);

    // The bold font is derived from the tree's font when asked for, so that it follows
    // every change of the tree's font size.
    QVariant data(int column, int role) const override;

private:
    bool bold = false;
};

} // namespace morvek::ui
