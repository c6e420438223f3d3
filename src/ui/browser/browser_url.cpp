/*
 * Converts between engine addresses and the portal's text form. LocalUrl and UrlOfTarget build
 * addresses on the local scheme. LocalPathOfUrl takes the path back out and removes the slash that
 * LocalUrl puts before a drive or backslash path. AddressText joins that path, or the path of a
 * file, program or app address, with the decoded query and fragment.
 */
#include "ui/browser/browser_url.h"

#include "base/ascii.h"
#include "links/navigation_origin.h"
#include "ui/browser/url_schemes.h"

namespace morvek::ui {
namespace {

// True for a drive prefix such as "c:" or "C:\x"; anything shorter than two characters is never
// one.
bool IsDriveStart(QStringView path) {
    return path.size() >= 2 && path[1] == u':' && base::ToUpperAscii(path[0]) >= u'A' &&
           base::ToUpperAscii(path[0]) <= u'Z';
}

bool HasScheme(const QUrl& url, QByteArrayView scheme) {
    return base::EqualsNoCase(url.scheme(), QString::fromLatin1(scheme));
}

// Query and fragment, percent-decoded; "#" parameters of a target live in the fragment.
QString SuffixText(const QUrl& url) {
    QString suffix;
    if (url.hasQuery()) {
        suffix += u'?' + url.query(QUrl::FullyDecoded);
    }
    if (url.hasFragment()) {
        suffix += u'#' + url.fragment(QUrl::FullyDecoded);
    }
    return suffix;
}

} // namespace

QUrl LocalUrl(const QString& path) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kLocalScheme));
    // Relative links resolve only against a path that starts with "/".
    url.setPath(path.startsWith(u'/') ? path : u'/' + path, QUrl::DecodedMode);
    return url;
}

QUrl UrlOfTarget(const QString& target) {
    return links::IsAddress(target) ? QUrl(target) : LocalUrl(target);
}

QString LocalPathOfUrl(const QUrl& url) {
    const QString path = url.path(QUrl::FullyDecoded);
    // A drive scheme carries its letter as the scheme: "c:%5Cx" has scheme "c" and decoded path
    // "\x", which gives "c:\x".
    if (IsDriveScheme(url.scheme())) {
        return url.scheme() + u':' + path;
    }
    if (!HasScheme(url, kLocalScheme)) {
        return {};
    }
    // LocalUrl("c:\x") has path "/c:\x", and dropping the slash returns "c:\x". The path "/docs/x"
    // stays as it is, because "docs/x" is neither a drive start nor a backslash path.
    const QStringView rest = QStringView(path).mid(1);
    const bool added = path.startsWith(u'/') && (IsDriveStart(rest) || rest.startsWith(u'\\'));
    return added ? rest.toString() : path;
}

QString AddressText(const QUrl& url) {
    if (HasScheme(url, kLocalScheme) || IsDriveScheme(url.scheme())) {
        return LocalPathOfUrl(url) + SuffixText(url);
    }
    if (url.isLocalFile()) {
        return url.toLocalFile() + SuffixText(url);
    }
    if (HasScheme(url, kProgramScheme) || HasScheme(url, kAppScheme)) {
        return url.scheme() + u':' + url.path(QUrl::FullyDecoded) + SuffixText(url);
    }
    return url.toString();
}

} // namespace morvek::ui
