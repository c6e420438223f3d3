#pragma once

#include <QString>
#include <QUrl>

// The browser sees addresses; the dispatcher, the history and the statistics see the
// portal's text form of them: paths as the portal writes them, other addresses as written.
namespace morvek::ui {

// The address of a path on the view's local scheme ("morvek:").
QUrl LocalUrl(const QString& path);
// The address to navigate to for a page target: an address with a scheme as it stands,
// anything else a path on the local scheme.
QUrl UrlOfTarget(const QString& target);
// The path named by an address of the local scheme or of a drive-letter scheme, without its
// query and fragment; empty for every other address.
QString LocalPathOfUrl(const QUrl& url);
// The portal's text form of an address: percent-decoded, the path for the local scheme,
// "c:\docs\x.pdf" for "c:%5Cdocs%5Cx.pdf", the local path for file addresses, query and
// fragment kept; other addresses unchanged.
QString AddressText(const QUrl& url);

} // namespace morvek::ui
