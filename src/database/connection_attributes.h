#pragma once

#include <QStringView>

namespace morvek::database {

// One attribute "key=value" of a connection string, starting at `from`.
struct Attribute {
    QStringView key;
    QStringView value;
    qsizetype end; // index after the attribute's ";" (or the text's end)
};

// The attribute that starts at `from` of a connection string "key=value;key={va;lue};...".
// A value in braces may hold ";"; the braces are not part of the value.
Attribute ReadAttribute(QStringView text, qsizetype from);

} // namespace morvek::database
