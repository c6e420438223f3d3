#pragma once

#include "base/command_id.h"

#include <QList>
#include <QString>

namespace morvek::ui {

// The look the program starts with when none is stored: Office 2007, blue.
inline constexpr int kDefaultLook = base::ID_LOOK_OFFICE_2007_BLUE;

// One entry of the style menu (commands 210 to 218) and what the frame switches with it.
struct LookInfo {
    int id;
    QString menuText;
    bool threeDimensionalTabs;
    bool smartDocking;
};

// The looks 210 to 218 in menu order.
QList<LookInfo> LookTable();
// The entry of `id`; an id outside the table is Office 2007 without a style, with smart docking.
LookInfo LookOf(int id);
// The bar face colour of look `id` as a Windows colour value (0x00BBGGRR).
quint32 LookFaceColour(int id);

} // namespace morvek::ui
