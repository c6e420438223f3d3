#pragma once

#include <QWebEnginePage>

namespace morvek::ui {

// Stands in for a window that a link with target "_blank" or window.open asks for: the
// viewer has one browser, so the first navigation of the new window becomes a navigation of
// the view's page, which passes the dispatcher like any link. Deletes itself then.
class NewWindowPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewWindowPage)

public:
    explicit NewWindowPage(QWebEnginePage& viewPage);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QWebEnginePage& target;
};

} // namespace morvek::ui
