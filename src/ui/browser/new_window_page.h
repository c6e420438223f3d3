#pragma once

#include "links/navigation_origin.h"

#include <QWebEnginePage>

namespace morvek::ui {

class MorvekPage;

// Stands in for a window that a link with target "_blank" or window.open asks for: the
// viewer has one browser, so the first navigation of the new window becomes a navigation of
// the view's page, judged by the page that opened the window. Deletes itself then.
class NewWindowPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewWindowPage)

public:
    NewWindowPage(MorvekPage& viewPage, links::NavigationOrigin openerOrigin);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    MorvekPage& target;
    links::NavigationOrigin opener;
};

} // namespace morvek::ui
