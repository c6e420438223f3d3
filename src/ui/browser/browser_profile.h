#pragma once

#include <QWebEngineProfile>

namespace morvek::ui {

class LocalSchemeHandler;

// The browser profile of the HTML view: nothing on disk (pages are never read from or
// written to a cache), the viewer's schemes served by their handlers, the clock guard in
// every document.
class BrowserProfile final : public QWebEngineProfile {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserProfile)

public:
    explicit BrowserProfile(QObject* parent);

    // The viewer's temporary folder, whose HTML files are generated pages.
    void SetTempFolder(const QString& folder);

private:
    LocalSchemeHandler* localFiles;
};

} // namespace morvek::ui
