#pragma once

#include <QIcon>
#include <QString>
#include <memory>
#include <vector>

namespace morvek::ui {

// One XML file behind what is shown, as the XML display offers it.
struct CShowXML {
    QString path;      // may be empty
    bool exists;       // when the entry was made
    QIcon programIcon; // small icon of the associated program; null for none
};

// Entry k belongs to the command base::ID_XML_FILE_FIRST + k.
using CShowXMLArray = std::vector<std::unique_ptr<CShowXML>>;

} // namespace morvek::ui
