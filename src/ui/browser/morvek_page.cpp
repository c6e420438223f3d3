#include "ui/browser/morvek_page.h"

#include "ui/browser/new_window_page.h"

#include <QWebEngineSettings>
#include <utility>

namespace morvek::ui {

MorvekPage::MorvekPage(QWebEngineProfile* profile, NavigationFilter navigationFilter,
                       QObject* parent)
    : QWebEnginePage(profile, parent), filter(std::move(navigationFilter)) {
    // "prog:", "app:" and drive letters must reach acceptNavigationRequest; the filter
    // cancels what the dispatcher carries out, so the desktop never opens those itself.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
}

void MorvekPage::Navigate(const QUrl& url) {
    viewerNavigationPending = true;
    load(url);
}

bool MorvekPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    const bool viewerStarted = isMainFrame && std::exchange(viewerNavigationPending, false);
    return !filter(url, viewerStarted);
}

QWebEnginePage* MorvekPage::createWindow(WebWindowType) {
    return new NewWindowPage(*this);
}

} // namespace morvek::ui
