#pragma once

#include <QFontMetrics>
#include <QSize>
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

// A size in dialog units: a unit is a quarter of the font's average character width and an
// eighth of its height.
inline QSize DialogUnits(const QFontMetrics& metrics, int width, int height) {
    return {metrics.averageCharWidth() * width / 4, metrics.height() * height / 8};
}

} // namespace morvek::ui
