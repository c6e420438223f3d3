#pragma once

#include <QString>

// The text transformations the tag reader applies to a line before it looks for tags.
namespace morvek::xml {

// Removes the comments of one line. inComment tells whether a comment opened on an earlier
// line is still open; it is updated for the next line. A comment still open at the end of the
// line takes only the text from its "<!--" on, so tags in front of it are kept.
// The result is a view: of the line itself when it holds no comment, else of `kept`, which
// receives what is left of it.
QStringView RemoveComments(QStringView line, bool& inComment, QString& kept);

// The first place from `from` on where the marker (not empty) begins, or -1. Markers begin with
// "<", whose search is a fast scan for one character, where a general search for a string of a
// few characters costs a multiple on every line of a page.
qsizetype FindMarker(QStringView text, QStringView marker, qsizetype from = 0);

// The tag search passes over the inline markup <br/>, <i>, </i>, <b>, </b>, <u>, </u> (exact
// spelling), which stays part of the text it stands in.
// The position of the first "<" from `from` on that does not begin inline markup, or -1.
qsizetype FindTagStart(QStringView text, qsizetype from);
// The position of the first ">" from `from` on that does not end inline markup, or -1.
// `from` must not lie inside inline markup.
qsizetype FindTagEnd(QStringView text, qsizetype from);

// Whether the text, trimmed, is the marker (compared without regard to ASCII case).
bool IsMarkerLine(QStringView text, QStringView marker);

} // namespace morvek::xml
