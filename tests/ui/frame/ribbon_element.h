#pragma once

#include "ui/frame/main_ribbon.h"

#include <QString>

namespace morvek::test {

// A widget of the program's ribbon by the command id it carries as its object name.
template <typename Widget>
Widget* RibbonElement(const ui::CMainRibbon& ribbon, int id) {
    return ribbon.findChild<Widget*>(QString::number(id));
}

} // namespace morvek::test
