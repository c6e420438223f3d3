/*
 * Sets up the view's engine profile: installs the scheme handlers and adds the clock guard script.
 * One local-file handler is shared by several schemes, and one action handler by two.
 * SetTempFolder passes the folder on to that shared local-file handler.
 */
#include "ui/browser/browser_profile.h"

#include "ui/browser/action_scheme_handler.h"
#include "ui/browser/clock_click_guard.h"
#include "ui/browser/local_scheme_handler.h"
#include "ui/browser/resource_scheme_handler.h"
#include "ui/browser/url_schemes.h"

#include <QWebEngineScriptCollection>

namespace morvek::ui {

BrowserProfile::BrowserProfile(QObject* parent)
    : QWebEngineProfile(parent), localFiles(new LocalSchemeHandler(this)) {
    installUrlSchemeHandler(kLocalScheme.toByteArray(), localFiles);
    // Each letter from a to z gets its own drive scheme, and the same handler serves all of them.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        installUrlSchemeHandler(DriveScheme(letter), localFiles);
    }
    installUrlSchemeHandler(kResourceScheme.toByteArray(), new ResourceSchemeHandler(this));
    auto* actions = new ActionSchemeHandler(this);
    installUrlSchemeHandler(kProgramScheme.toByteArray(), actions);
    installUrlSchemeHandler(kAppScheme.toByteArray(), actions);
    scripts()->insert(ClockClickGuard());
}

void BrowserProfile::SetTempFolder(const QString& folder) {
    localFiles->SetTempFolder(folder);
}

} // namespace morvek::ui
