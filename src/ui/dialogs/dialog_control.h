#pragma once

#include <QString>
#include <QWidget>
#include <utility>

namespace morvek::ui {

// A dialog's control, named after its control id so that the dialog's code and tests find it
// by the id the program's dialogs are known by.
template <typename Control, typename... Arguments>
Control* CreateControl(int id, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QString::number(id));
    return control;
}

} // namespace morvek::ui
