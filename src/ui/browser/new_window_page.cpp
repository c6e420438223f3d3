/*
 * Turns the first main-frame navigation of a requested new window into a navigation of the view's
 * own page, then deletes itself.
 */
#include "ui/browser/new_window_page.h"

#include "ui/browser/morvek_page.h"

namespace morvek::ui {

NewWindowPage::NewWindowPage(MorvekPage& viewPage, links::NavigationOrigin openerOrigin)
    : QWebEnginePage(viewPage.profile(), &viewPage), target(viewPage), opener(openerOrigin) {}

bool NewWindowPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                            bool isMainFrame) {
    if (isMainFrame) {
        // A redirect is judged as coming from a web page. Any other navigation keeps the origin of
        // the page that opened the window.
        target.NavigateFor(url, type == NavigationTypeRedirect ? links::NavigationOrigin::WebPage
                                                               : opener);
        deleteLater();
    }
    // Every request is refused, so this page never loads anything itself.
    return false;
}

} // namespace morvek::ui
