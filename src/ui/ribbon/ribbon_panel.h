#pragma once

#include <QPixmap>
#include <QWidget>

class QAbstractButton;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace morvek::ui {

// A group of elements with its label underneath. Large elements fill a column of their own;
// small ones stack three to a column; a separator closes a column with a line. When the
// category runs short of room the panel collapses into one button with the panel's image,
// which shows the elements in a popup.
class RibbonButton;

class RibbonPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonPanel)

public:
    RibbonPanel(const QString& label, const QPixmap& image, QWidget* parent);
    ~RibbonPanel() override;

    QString Label() const { return label; }
    QString KeyTip() const { return keyTip; }
    void SetKeyTip(const QString& keys) { keyTip = keys; }

    void AddLarge(QWidget* element);
    void AddSmall(QWidget* element);
    void AddSeparator();
    // The elements in the order they were added; separators are not elements.
    QList<QWidget*> Elements() const { return elements; }

    bool IsCollapsed() const { return collapsed; }
    void SetCollapsed(bool collapse);
    int ExpandedWidth() const;
    int CollapsedWidth() const;
    // Opens the popup of a collapsed panel.
    void ShowPopup();
    QAbstractButton* CollapsedButton() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int LabelHeight() const;
    void CloseColumn();
    void FitContent();
    void TakeBackContent();

    QString label;
    QString keyTip;
    QPixmap image;
    QWidget* content;
    QHBoxLayout* columns;
    QVBoxLayout* column = nullptr;
    int columnCount = 0;
    QList<QWidget*> elements;
    bool collapsed = false;
    RibbonButton* collapsedButton;
    QFrame* popup = nullptr;
};

} // namespace morvek::ui
