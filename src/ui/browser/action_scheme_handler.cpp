#include "ui/browser/action_scheme_handler.h"

#include "ui/browser/logging.h"

#include <QWebEngineUrlRequestJob>

namespace morvek::ui {

ActionSchemeHandler::ActionSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

// The dispatcher carries out these links before any request; one that gets here is refused.
void ActionSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    qCDebug(lcBrowser) << "refused the request" << job->requestUrl();
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
}

} // namespace morvek::ui
