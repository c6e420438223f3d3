#include "ui/browser/action_scheme_handler.h"

#include <QWebEngineUrlRequestJob>

namespace morvek::ui {

ActionSchemeHandler::ActionSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

void ActionSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
}

} // namespace morvek::ui
