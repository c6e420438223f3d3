#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>

namespace morvek::ui {

// One tab of the area bar: a full-width button with the tab's 24×24 image and label. A
// double click edits the label in place; Enter keeps the new label, Esc the old one.
class AreaTabButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AreaTabButton)

public:
    // image indexes the area strip; a number outside it shows no image.
    AreaTabButton(const QString& label, int image, QWidget* parent);

    void SetActive(bool active);
    bool IsActive() const { return active; }
    bool IsRenaming() const { return editor != nullptr; }
    // The in-place editor while a rename is under way, else nullptr.
    QLineEdit* RenameEditor() const { return editor; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user gave the tab a new label.
    void renamed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BeginRename();
    void EndRename(bool keep);
    QRect LabelRect() const;
    QRect EditorRect() const;
    QColor FaceColour() const;

    QPixmap image;
    bool active = false;
    QPointer<QLineEdit> editor;
};

} // namespace morvek::ui
