/*
 * Builds the items of a navigation tree. Each item holds its two strip pictures as one QIcon, in
 * normal and selected modes, and stores the model's data under a user role. A bold flag is turned
 * into a font only when data() is asked for the font role.
 */
#include "ui/navigation/navigation_item.h"

#include "ui/icons/icon_strip.h"

#include <QIcon>
#include <QPixmap>

namespace morvek::ui {
namespace {

// The role under which the constructor stores the model data and ItemData reads it back.
constexpr int kDataRole = Qt::UserRole;

QPixmap TreePicture(int image) {
    QPixmap picture = StripPixmap(IconStrip::Tree, image);
    if (picture.isNull()) {
        const int size = CellSize(IconStrip::Tree);
        picture = QPixmap(size, size);
        picture.fill(Qt::transparent);
    }
    return picture;
}

QIcon ItemIcon(int image, int selectedImage) {
    QIcon icon;
    icon.addPixmap(TreePicture(image), QIcon::Normal);
    // The view switches to the selected pixmap while the item is selected.
    icon.addPixmap(TreePicture(selectedImage), QIcon::Selected);
    return icon;
}

} // namespace

NavigationItem::NavigationItem(const QString& text, int image, int selectedImage, qsizetype data)
    : QTreeWidgetItem(UserType) {
    setText(0, text);
    setIcon(0, ItemIcon(image, selectedImage));
    setData(0, kDataRole, QVariant::fromValue(data));
    // Items are never editable or checkable.
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

qsizetype NavigationItem::ItemData() const {
    return QTreeWidgetItem::data(0, kDataRole).value<qsizetype>();
}

void NavigationItem::SetBold(bool isBold) {
    if (bold != isBold) {
        bold = isBold;
        // emitDataChanged makes the view ask data() again and repaint with or without the bold
        // font; an unchanged flag causes no repaint.
        emitDataChanged();
    }
}

QVariant NavigationItem::data(int column, int role) const {
    // An item not yet in a tree has no font to derive from and returns the stored data.
    if (role == Qt::FontRole && bold && treeWidget()) {
        QFont boldFont = treeWidget()->font();
        boldFont.setBold(true);
        return boldFont;
    }
    return QTreeWidgetItem::data(column, role);
}

} // namespace morvek::ui
