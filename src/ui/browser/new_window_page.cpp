#include "ui/browser/new_window_page.h"

namespace morvek::ui {

NewWindowPage::NewWindowPage(QWebEnginePage& viewPage)
    : QWebEnginePage(viewPage.profile(), &viewPage), target(viewPage) {}

bool NewWindowPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    if (isMainFrame) {
        target.load(url);
        deleteLater();
    }
    return false;
}

} // namespace morvek::ui
