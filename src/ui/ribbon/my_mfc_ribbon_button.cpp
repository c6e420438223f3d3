/*
 * An action that stores its command id as data. Its icon is the program icon once SetProgramIcon
 * has set one, and otherwise the given image of the small home strip.
 */
#include "ui/ribbon/my_mfc_ribbon_button.h"

#include "ui/icons/icon_strip.h"

namespace morvek::ui {

CMyMFCRibbonButton::CMyMFCRibbonButton(int id, const QString& text, int imageIndex, QObject* parent)
    : QAction(text, parent), image(imageIndex) {
    setData(id);
    ShowImage();
}

void CMyMFCRibbonButton::SetProgramIcon(const QIcon& icon) {
    programIcon = icon;
    ShowImage();
}

void CMyMFCRibbonButton::ShowImage() {
    setIcon(programIcon.isNull() ? StripIcon(IconStrip::HomeSmall, image) : programIcon);
}

} // namespace morvek::ui
