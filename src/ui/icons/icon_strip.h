#pragma once

#include <QIcon>
#include <QPixmap>

namespace morvek::ui {

// The numbered picture strips of the program; an icon number indexes the cells of one strip.
enum class IconStrip {
    Tree,      // 16×16, the items of the navigation trees (0 to 120)
    Areas,     // 24×24, the tabs of the area bar (0 to 55)
    Panels,    // 16×16, ribbon panels and small buttons (0 to 49)
    FileSmall, // 16×16, the ribbon's file category
    FileLarge, // 32×32
    HomeSmall, // 16×16, the category "Startseite"
    HomeLarge, // 32×32
    Calendar,  // 16×16, the calendar pane (0 to 3)
};

int CellSize(IconStrip strip);
int CellCount(IconStrip strip);
// The whole strip, all its cells side by side.
QPixmap StripPicture(IconStrip strip);
// Cell `index` of the strip; a null pixmap for a number outside the strip (-1 shows none).
QPixmap StripPixmap(IconStrip strip, int index);
QIcon StripIcon(IconStrip strip, int index);

// The program icon in all its sizes, and the picture of the ribbon's application button.
QIcon ProgramIcon();
QPixmap AppButtonPixmap();

} // namespace morvek::ui
