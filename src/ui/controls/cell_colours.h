#pragma once

#include <QColor>
#include <optional>

namespace morvek::ui {

// The colours a derived list gives one cell; an empty one keeps the list's own.
struct ListCellColours {
    std::optional<QColor> foreground;
    std::optional<QColor> background;
};

} // namespace morvek::ui
