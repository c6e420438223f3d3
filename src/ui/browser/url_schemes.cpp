#include "ui/browser/url_schemes.h"

#include <QWebEngineUrlScheme>

namespace morvek::ui {
namespace {

void Register(QByteArrayView name, QWebEngineUrlScheme::Syntax syntax,
              QWebEngineUrlScheme::Flags flags) {
    QWebEngineUrlScheme scheme(name.toByteArray());
    scheme.setSyntax(syntax);
    scheme.setFlags(flags);
    QWebEngineUrlScheme::registerScheme(scheme);
}

} // namespace

void RegisterUrlSchemes() {
    // Without LocalAccessAllowed file links and images of a page are blocked before they
    // reach the navigation request.
    const QWebEngineUrlScheme::Flags local =
        QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed;
    Register(kLocalScheme, QWebEngineUrlScheme::Syntax::Path, local);
    Register(kResourceScheme, QWebEngineUrlScheme::Syntax::Path, local);
    Register(kProgramScheme, QWebEngineUrlScheme::Syntax::Path, {});
    Register(kAppScheme, QWebEngineUrlScheme::Syntax::Path, {});
}

} // namespace morvek::ui
