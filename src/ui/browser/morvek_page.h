#pragma once

#include <QWebEnginePage>
#include <functional>

namespace morvek::ui {

// The HTML view's page: every navigation, also one into a new window, passes the view's
// navigation filter before it happens.
class MorvekPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MorvekPage)

public:
    // True cancels the navigation; viewerStarted: the viewer itself asked for it (Navigate).
    using NavigationFilter = std::function<bool(const QUrl& url, bool viewerStarted)>;

    MorvekPage(QWebEngineProfile* profile, NavigationFilter filter, QObject* parent);

    // A navigation that the viewer starts itself (a page shown, the history, "about:blank").
    void Navigate(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    NavigationFilter filter;
    bool viewerNavigationPending = false;
};

} // namespace morvek::ui
