#pragma once

#include <QWebEngineUrlSchemeHandler>

namespace morvek::ui {

// Handler of the link-action schemes ("prog:", "app:"): with a handler installed their
// navigations reach the page's navigation request, where the dispatcher carries them out;
// the browser itself never loads them.
class ActionSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionSchemeHandler)

public:
    explicit ActionSchemeHandler(QObject* parent);

    void requestStarted(QWebEngineUrlRequestJob* job) override;
};

} // namespace morvek::ui
