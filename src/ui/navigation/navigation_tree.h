#pragma once

#include "config/tree_window.h"

#include <QSet>
#include <QTreeWidget>

namespace morvek::ui {

class NavigationItem;
class TreeEvents;

// The navigation tree of one area. It reports to its owner the selection changes the user
// makes with the keyboard and the clicks on an item's icon or label; selecting from the
// program reports nothing.
class NavigationTree final : public QTreeWidget, public config::TreeWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationTree)

public:
    // objectName is the control id, in decimal.
    NavigationTree(int controlId, TreeEvents& events, QWidget* parent);

    config::TreeItemHandle InsertItem(config::TreeItemHandle parent, const QString& text, int image,
                                      int selectedImage, qsizetype data) override;
    QList<config::TreeItemHandle> ChildItems(config::TreeItemHandle parent) const override;
    QString ItemText(config::TreeItemHandle item) const override;
    qsizetype ItemData(config::TreeItemHandle item) const override;
    void Expand(config::TreeItemHandle item) override;
    void SelectItem(config::TreeItemHandle item) override;
    config::TreeItemHandle SelectedItem() const override;
    void SetItemBold(config::TreeItemHandle item, bool bold) override;
    void SetFocus() override;
    // 0 (or less) gives the system's default size.
    void SetFontPixelSize(int pixels) override;
    void SetBackgroundColour(quint32 colourRef) override;

    int ControlId() const { return controlId; }
    // The item a handle names; nullptr for one this tree did not hand out.
    NavigationItem* FindItem(config::TreeItemHandle item) const;
    static config::TreeItemHandle HandleOf(const QTreeWidgetItem* item);
    bool IsItemBold(config::TreeItemHandle item) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Clicks beside an item's icon and label neither select nor expand it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    void Activate(QTreeWidgetItem* item);
    QString TooltipOf(const NavigationItem& item);
    void ShowTooltip(const QHelpEvent& event);
    void KeepSelectionColoursWithoutFocus();

    const int controlId;
    TreeEvents& events;
    QSet<config::TreeItemHandle> handles;
    QTreeWidgetItem* pressedItem = nullptr; // pressed on its icon or label
};

} // namespace morvek::ui
