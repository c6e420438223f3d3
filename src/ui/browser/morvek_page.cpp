#include "ui/browser/morvek_page.h"

#include "ui/browser/browser_url.h"
#include "ui/browser/logging.h"
#include "ui/browser/new_window_page.h"

#include <QWebEngineSettings>
#include <utility>

namespace morvek::ui {

using links::NavigationOrigin;

namespace {

// The engine hands a request back in its own canonical spelling.
bool SameAddress(const QUrl& a, const QUrl& b) {
    return a.adjusted(QUrl::NormalizePathSegments).toEncoded() ==
           b.adjusted(QUrl::NormalizePathSegments).toEncoded();
}

} // namespace

MorvekPage::MorvekPage(QWebEngineProfile* profile, NavigationFilter navigationFilter,
                       QObject* parent)
    : QWebEnginePage(profile, parent), filter(std::move(navigationFilter)) {
    // "prog:", "app:" and drive letters must reach acceptNavigationRequest; the filter
    // cancels what the dispatcher carries out, so the desktop never opens those itself.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    // The portal's pages are local files whose links lead to web addresses too; without this
    // the engine refuses every such navigation before anyone sees it.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
}

void MorvekPage::SetTempFolder(const QString& folder) {
    tempFolder = folder;
}

void MorvekPage::Navigate(const QUrl& url) {
    NavigateFor(url, NavigationOrigin::Viewer);
}

void MorvekPage::NavigateFor(const QUrl& url, NavigationOrigin origin) {
    pendingLoad = PendingLoad{url, origin};
    load(url);
}

NavigationOrigin MorvekPage::ContentOrigin() const {
    const QUrl shown = url();
    // Before anything is shown only a load of the viewer's own may act.
    return shown.isEmpty() ? NavigationOrigin::WebPage
                           : links::OriginOfPage(AddressText(shown), tempFolder);
}

bool MorvekPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (filter(url, OriginOf(url, type, isMainFrame))) {
        qCDebug(lcBrowser) << "the link dispatcher took the navigation to" << url;
        return false;
    }
    return true;
}

// Only a server redirects, so a redirect is the web's whatever it leads to.
NavigationOrigin MorvekPage::OriginOf(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (type == NavigationTypeRedirect) {
        return NavigationOrigin::WebPage;
    }
    if (type == NavigationTypeTyped && isMainFrame && pendingLoad &&
        SameAddress(pendingLoad->url, url)) {
        return std::exchange(pendingLoad, std::nullopt)->origin;
    }
    return ContentOrigin();
}

QWebEnginePage* MorvekPage::createWindow(WebWindowType) {
    return new NewWindowPage(*this, ContentOrigin());
}

} // namespace morvek::ui
