/*
 * Serves icons cut from the program's picture strips. Each strip is a row of square cells in
 * compiled-in resources, loaded once on first use and cached. A cell index picks one square by its
 * x offset. The resources are registered once, before any strip, program icon or application
 * button picture is read.
 */
#include "ui/icons/icon_strip.h"

#include <QHash>

// The pictures are compiled into this static library, which registers them itself, once.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace morvek::ui {
namespace {

void EnsureResources() {
    // The static initialiser runs the registration exactly once, on the first call.
    static const bool registered = (RegisterIconResources(), true);
    Q_UNUSED(registered);
}

QString StripFile(IconStrip strip) {
    switch (strip) {
    case IconStrip::Tree:
        return QStringLiteral(":/morvek/icons/tree.png");
    case IconStrip::Areas:
        return QStringLiteral(":/morvek/icons/areas.png");
    case IconStrip::Panels:
        return QStringLiteral(":/morvek/icons/panels.png");
    case IconStrip::FileSmall:
        return QStringLiteral(":/morvek/icons/file-small.png");
    case IconStrip::FileLarge:
        return QStringLiteral(":/morvek/icons/file-large.png");
    case IconStrip::HomeSmall:
        return QStringLiteral(":/morvek/icons/home-small.png");
    case IconStrip::HomeLarge:
        return QStringLiteral(":/morvek/icons/home-large.png");
    case IconStrip::Calendar:
        return QStringLiteral(":/morvek/icons/calendar.png");
    }
    // No enum value reaches this line; an empty path would give a null pixmap.
    return {};
}

// Each strip is loaded once.
const QPixmap& Strip(IconStrip strip) {
    // The cache is keyed by the enum value and is never emptied.
    static QHash<int, QPixmap> strips;
    const int key = static_cast<int>(strip);
    auto it = strips.find(key);
    if (it == strips.end()) {
        EnsureResources();
        it = strips.insert(key, QPixmap(StripFile(strip)));
    }
    return *it;
}

} // namespace

int CellSize(IconStrip strip) {
    switch (strip) {
    case IconStrip::Areas:
        return 24;
    case IconStrip::FileLarge:
    case IconStrip::HomeLarge:
        return 32;
    default:
        return 16;
    }
}

int CellCount(IconStrip strip) {
    const int size = CellSize(strip);
    // Cells lie side by side, so a 384-pixel strip of 24-pixel cells holds 16 cells. A strip that
    // failed to load has width 0 and therefore no cells.
    return Strip(strip).width() / size;
}

QPixmap StripPicture(IconStrip strip) {
    return Strip(strip);
}

QPixmap StripPixmap(IconStrip strip, int index) {
    if (index < 0 || index >= CellCount(strip)) {
        return {};
    }
    const int size = CellSize(strip);
    // For example, cell 3 of a 16-pixel strip is copied from x = 48.
    return Strip(strip).copy(index * size, 0, size, size);
}

QIcon StripIcon(IconStrip strip, int index) {
    const QPixmap pixmap = StripPixmap(strip, index);
    // A missing cell gives an empty QIcon rather than an icon built from a null pixmap.
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon ProgramIcon() {
    EnsureResources();
    QIcon icon;
    // All three sizes go into one icon, so Qt picks the nearest size wherever the icon is drawn.
    icon.addFile(QStringLiteral(":/morvek/icons/program-16.png"));
    icon.addFile(QStringLiteral(":/morvek/icons/program-24.png"));
    icon.addFile(QStringLiteral(":/morvek/icons/program-32.png"));
    return icon;
}

QPixmap AppButtonPixmap() {
    EnsureResources();
    return QPixmap(QStringLiteral(":/morvek/icons/app-button.png"));
}

} // namespace morvek::ui
