#pragma once

#include <QString>

namespace morvek::base {

// The width, in characters, at which tooltips are wrapped so that they stay readable.
inline constexpr qsizetype kTooltipColumns = 60;

// Breaks every line of `text` that is longer than `columns` characters at blanks, so that no
// line is longer; a word longer than that is cut into pieces of `columns` characters. Lines
// that fit stay as they are; "\r\n" and "\r" count as line breaks and come out as "\n".
QString WrapText(QStringView text, qsizetype columns);

} // namespace morvek::base
