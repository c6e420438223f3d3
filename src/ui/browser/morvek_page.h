#pragma once

#include "links/navigation_origin.h"

#include <QUrl>
#include <QWebEnginePage>
#include <functional>
#include <optional>

namespace morvek::ui {

// The HTML view's page: every navigation, also one into a new window, passes the view's
// navigation filter before it happens, together with where it really comes from.
class MorvekPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MorvekPage)

public:
    // True cancels the navigation.
    using NavigationFilter = std::function<bool(const QUrl& url, links::NavigationOrigin origin)>;

    MorvekPage(QWebEngineProfile* profile, NavigationFilter filter, QObject* parent);

    // The viewer's temporary folder, which tells its generated pages from other local files.
    void SetTempFolder(const QString& folder);

    // A navigation that the viewer starts itself (a page shown, the history, "about:blank").
    void Navigate(const QUrl& url);
    // A navigation asked for by a window that a page opened, on behalf of that page.
    void NavigateFor(const QUrl& url, links::NavigationOrigin origin);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    // Where the content shown now comes from.
    links::NavigationOrigin ContentOrigin() const;
    links::NavigationOrigin OriginOf(const QUrl& url, NavigationType type, bool isMainFrame);

    // A load this page started through the engine's interface. Only such a load arrives as a
    // typed navigation, which no page or script can produce, so the mark stays with the one
    // request it was made for, even when that request never reaches the filter.
    struct PendingLoad {
        QUrl url;
        links::NavigationOrigin origin;
    };

    NavigationFilter filter;
    QString tempFolder;
    std::optional<PendingLoad> pendingLoad;
};

} // namespace morvek::ui
