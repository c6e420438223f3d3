#include "ui/browser/local_scheme_handler.h"

#include "base/ascii.h"
#include "platform/path_mapping.h"
#include "ui/browser/browser_url.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>

namespace morvek::ui {

LocalSchemeHandler::LocalSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

void LocalSchemeHandler::SetTempFolder(const QString& folder) {
    const QString hostPath = platform::HostPath(folder);
    tempFolder = hostPath.isEmpty() ? QString() : QFileInfo(hostPath).canonicalFilePath();
}

void LocalSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString hostPath = platform::HostPath(LocalPathOfUrl(job->requestUrl()));
    const QFileInfo info(hostPath);
    // Only regular files: folders have no content, and devices or pipes may never end.
    if (hostPath.isEmpty() || !info.isFile()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* file = new QFile(hostPath, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(ContentType(info), file);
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
