#pragma once

#include "platform/portal_file.h"

#include <QString>
#include <QStringEncoder>
#include <QTemporaryFile>

namespace morvek::pagegen {

// The first part of a page's text, encoded and set aside in a temporary file while the rest is
// generated, so that a large page is held neither whole nor twice.
class PageSpool final {
public:
    // The temporary file is made in the folder when the text first grows large.
    explicit PageSpool(const QString& hostFolder);
    PageSpool(const PageSpool&) = delete;
    PageSpool& operator=(const PageSpool&) = delete;

    // Sets the text aside once enough of it has gathered, and empties it. Where no temporary
    // file can be made, the text stays where it is.
    void Take(QString& text);

private:
    friend bool WritePageFile(const platform::PortalFile& page, PageSpool& spool,
                              const QString& html);
    bool Open();

    QTemporaryFile file;
    QStringEncoder encoder{QStringConverter::Utf16LE};
    bool triedToOpen = false;
    int error = 0; // the first failed write's error code
};

// Writes a generated page as UTF-16 little-endian without byte-order mark: what the spool set
// aside, then `html`. On failure the platform's file-error message has been shown, a
// partly written file is deleted and false is returned.
bool WritePageFile(const platform::PortalFile& page, PageSpool& spool, const QString& html);

} // namespace morvek::pagegen
