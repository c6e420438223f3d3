#pragma once

#include <QString>

namespace morvek::app {

// A completed navigation of the HTML view, as the page history keeps it.
struct PageVisit {
    QString address;  // the browser's address, in the portal's text form
    QString pageFile; // the document's currentPageFile at the time
    QString title;
};

} // namespace morvek::app
