#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QScrollBar;

namespace morvek::ui {

// One icon strip of the icon gallery: the strip's pictures side by side in square cells, under
// each cell a box with its number from 0, which is the number to write into ICON. A strip
// wider than the control scrolls with a scroll bar of its own, one pixel a step and ten cells
// a page; every size change scrolls it back to its start.
class CShowToolbarCtrl final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CShowToolbarCtrl)

public:
    explicit CShowToolbarCtrl(QWidget* parent = nullptr);
    ~CShowToolbarCtrl() override;

    // Takes `picture` as the strip, enlarged `scale` times by pixel repetition. The cells are
    // as wide as the picture is high. A null picture (or a scale below 1) leaves no picture
    // and the cells as they were.
    void LoadStrip(const QPixmap& picture, int scale);

    // Cell frames and number boxes.
    void SetShowFrames(bool show);
    bool ShowFrames() const { return showFrames; }
    void SetBackColour(const QColor& colour);
    QColor BackColour() const { return backColour; }

    int CellSize() const { return cellSize; }
    int IconCount() const { return iconCount; }
    const QPixmap& Bitmap() const { return bitmap; }
    // How far the picture is scrolled to the left, in pixels.
    int ScrollPos() const { return scrollPos; }
    QScrollBar& ScrollBar() const { return *scrollBar; }
    // The font of the numbers: the control's, one pixel smaller for a strip of more than 100
    // cells whose "999" would not fit into a cell.
    QFont NumberFont() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOut();
    void OnScrolled(int position);
    void PaintFrames(QPainter& painter) const;
    void PaintNumbers(QPainter& painter) const;

    int cellSize = 0;
    int iconCount = 0;
    int scrollBarHeight = 0;
    bool showFrames = true;
    QColor backColour;
    QPixmap bitmap;
    QScrollBar* scrollBar;
    int scrollPos = 0;
};

} // namespace morvek::ui
