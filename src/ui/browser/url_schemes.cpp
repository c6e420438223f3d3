/*
 * Registers the browser engine schemes the view relies on. The local-file scheme, the resource
 * scheme and one scheme per drive letter may load local content, while the two link-action schemes
 * get no flags.
 */
#include "ui/browser/url_schemes.h"

#include <QWebEngineUrlScheme>

namespace morvek::ui {
namespace {

void Register(const QByteArray& name, QWebEngineUrlScheme::Syntax syntax,
              QWebEngineUrlScheme::Flags flags) {
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(syntax);
    scheme.setFlags(flags);
    QWebEngineUrlScheme::registerScheme(scheme);
}

} // namespace

bool IsDriveScheme(QStringView scheme) {
    // True only for a single lowercase letter: "c" counts, while "C" and "cd" do not.
    return scheme.size() == 1 && scheme[0] >= u'a' && scheme[0] <= u'z';
}

QByteArray DriveScheme(char letter) {
    return QByteArray(1, letter);
}

void RegisterUrlSchemes() {
    // Without LocalAccessAllowed file links and images of a page are blocked before they
    // reach the navigation request.
    const QWebEngineUrlScheme::Flags local =
        QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed;
    Register(kLocalScheme.toByteArray(), QWebEngineUrlScheme::Syntax::Path, local);
    Register(kResourceScheme.toByteArray(), QWebEngineUrlScheme::Syntax::Path, local);
    Register(kProgramScheme.toByteArray(), QWebEngineUrlScheme::Syntax::Path, {});
    Register(kAppScheme.toByteArray(), QWebEngineUrlScheme::Syntax::Path, {});
    // Registers twenty-six schemes, "a" through "z", lowercase only, matching IsDriveScheme.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        Register(DriveScheme(letter), QWebEngineUrlScheme::Syntax::Path, local);
    }
}

} // namespace morvek::ui
