#pragma once

#include <QString>
#include <QWidget>

namespace morvek::test {

// A dialog's control by the id it was created with (its object name).
template <typename Control>
Control* FindControl(const QWidget& dialog, int id) {
    return dialog.findChild<Control*>(QString::number(id));
}

} // namespace morvek::test
