/*
 * Answers requests on the local and drive schemes from files on disk. The request's address
 * becomes a portal path and then a host path. Only a regular file that opens is streamed back,
 * with a content type; anything else gets a German not-found page. HTML files directly in the temp
 * folder are sent as UTF-16LE, other text types as ISO-8859-1, and all other files with their MIME
 * type alone.
 */
#include "ui/browser/local_scheme_handler.h"

#include "base/ascii.h"
#include "platform/file_access.h"
#include "platform/path_mapping.h"
#include "ui/browser/browser_url.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <fcntl.h>
#include <unistd.h>

namespace morvek::ui {

LocalSchemeHandler::LocalSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

void LocalSchemeHandler::SetTempFolder(const QString& folder) {
    const QString hostPath = platform::HostPath(folder);
    // Kept in canonical form so that it compares with each file's canonicalPath. A folder that
    // does not map leaves it empty, and then no file counts as generated.
    tempFolder = hostPath.isEmpty() ? QString() : QFileInfo(hostPath).canonicalFilePath();
}

// Only regular files, opened without waiting: folders have no content, and devices or pipes
// may never end. What cannot be served gets a page of the program's own instead of the
// engine's English error page.
void LocalSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString portalPath = LocalPathOfUrl(job->requestUrl());
    const QString hostPath = platform::HostPath(portalPath);
    // An empty host path means the portal path maps to nothing on this computer; fd -1 then leads
    // to the not-found page.
    const int fd = hostPath.isEmpty() ? -1 : platform::OpenRegularFile(hostPath, O_RDONLY);
    // The QFile is parented to the job, so it lives as long as the reply reads from it.
    auto* file = new QFile(job);
    if (fd < 0 || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            ::close(fd);
        }
        ReplyNotFound(job, portalPath);
        return;
    }
    job->reply(ContentType(QFileInfo(hostPath)), file);
}

void LocalSchemeHandler::ReplyNotFound(QWebEngineUrlRequestJob* job, const QString& portalPath) {
    // The path is escaped because it is placed inside HTML.
    const QString text =
        QStringLiteral("Die Seite %1 wurde nicht gefunden.").arg(portalPath.toHtmlEscaped());
    auto* page = new QBuffer(job);
    page->setData(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                 "<title>Seite nicht gefunden</title></head><body>"
                                 "<h1>Seite nicht gefunden</h1><p>%1</p></body></html>")
                      .arg(text)
                      .toUtf8());
    page->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html;charset=utf-8"), page);
}

bool LocalSchemeHandler::IsGeneratedPage(const QFileInfo& file) const {
    const QString suffix = file.suffix();
    return !tempFolder.isEmpty() &&
           (base::EqualsNoCase(suffix, u"htm") || base::EqualsNoCase(suffix, u"html")) &&
           file.canonicalPath() == tempFolder;
}

QByteArray LocalSchemeHandler::ContentType(const QFileInfo& file) const {
    if (IsGeneratedPage(file)) {
        return QByteArrayLiteral("text/html;charset=utf-16le");
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QByteArray contentType = type.name().toLatin1();
    // Without a charset a style sheet or script inherits the page's UTF-16LE.
    if (type.inherits(QStringLiteral("text/plain"))) {
        contentType += QByteArrayLiteral(";charset=iso-8859-1");
    }
    return contentType;
}

} // namespace morvek::ui
