/*
 * Copies one named file of the update source into a caller's device: by download from an https
 * address, or otherwise from a folder that MapPortalFile resolves. Both ways hand each chunk to
 * Accept, which counts it against the limit, writes it and emits progress with the running total.
 * Finish emits finished at most once per Start, with an empty text on success or a German error. A
 * folder is read 256 KiB per event-loop turn, and a download is read as its data arrives.
 */
#include "source_transfer.h"

#include "platform/file_access.h"
#include "platform/portal_file.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <fcntl.h>
#include <utility>

namespace morvek::updater {
namespace {

// 262144 bytes per step keep each event-loop turn short.
constexpr qint64 kStepBytes = 256 * 1024;

QString TooLarge(const QString& name) {
    return QStringLiteral("%1 ist größer als angekündigt.").arg(name);
}

} // namespace

bool IsWebSource(const QString& source) {
    // Only https counts as web; any other text, an http address included, is taken as a folder.
    return QUrl(source).scheme() == u"https";
}

SourceTransfer::SourceTransfer(QString updateSource, QObject* parent)
    : QObject(parent), source(std::move(updateSource)) {}

SourceTransfer::~SourceTransfer() {
    if (reply) {
        reply->abort();
    }
}

// Resets the counters so the object can be started again. The device is only written here, never
// opened or closed.
void SourceTransfer::Start(const QString& fileName, qint64 maxBytes, QIODevice* destination) {
    limit = maxBytes;
    transferred = 0;
    sink = destination;
    running = true;
    if (IsWebSource(source)) {
        StartDownload(fileName);
    } else {
        StartFolderCopy(fileName);
    }
}

void SourceTransfer::Cancel() {
    if (reply) {
        reply->abort();
    }
    // Finish reports only when no result has been given yet.
    Finish(QStringLiteral("Abgebrochen."));
}

void SourceTransfer::StartFolderCopy(const QString& fileName) {
    const platform::PortalFile folder = platform::MapPortalFile(source);
    const QString host = folder.host + u'/' + fileName;
    shownName = host;
    // An empty host folder gives no descriptor, which leads to the missing-file message.
    // AutoCloseHandle lets the file close the descriptor itself.
    const int descriptor = folder.host.isEmpty() ? -1 : platform::OpenRegularFile(host, O_RDONLY);
    if (descriptor < 0 ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        Finish(QStringLiteral("%1 fehlt oder kann nicht gelesen werden.").arg(host));
        return;
    }
    // The copy runs in later event-loop turns, one step per turn.
    QTimer::singleShot(0, this, &SourceTransfer::CopyStep);
}

void SourceTransfer::CopyStep() {
    if (!running) {
        return;
    }
    const QByteArray bytes = file.read(kStepBytes);
    // An empty read means either end of file or a read error, and the file's error state tells
    // which.
    if (bytes.isEmpty()) {
        file.close();
        Finish(file.error() == QFileDevice::NoError
                   ? QString()
                   : QStringLiteral("%1 kann nicht gelesen werden.").arg(shownName));
        return;
    }
    // After a false Accept, Finish has already run, so no further step is scheduled.
    if (Accept(bytes)) {
        QTimer::singleShot(0, this, &SourceTransfer::CopyStep);
    }
}

void SourceTransfer::StartDownload(const QString& fileName) {
    if (!network) {
        network = new QNetworkAccessManager(this);
    }
    QUrl url(source);
    url.setPath(url.path() + (url.path().endsWith(u'/') ? QString() : QStringLiteral("/")) +
                fileName);
    shownName = url.toDisplayString();
    QNetworkRequest request(url);
    // Redirects that go from https to http are not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    reply = network->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &SourceTransfer::TakeDownloaded);
    connect(reply, &QNetworkReply::finished, this, [this] {
        // When an earlier Finish, after a limit or write failure, has already reported, nothing
        // more is done.
        if (!reply || !running) {
            return;
        }
        // Bytes still waiting in the reply are taken before the result is judged.
        TakeDownloaded();
        const QString error = reply->error() == QNetworkReply::NoError
                                  ? QString()
                                  : QStringLiteral("%1: %2").arg(shownName, reply->errorString());
        reply->deleteLater();
        Finish(error);
    });
}

void SourceTransfer::TakeDownloaded() {
    // Accept has already finished with its error, so the abort only stops the transfer.
    if (reply && running && !Accept(reply->readAll())) {
        reply->abort();
    }
}

bool SourceTransfer::Accept(const QByteArray& bytes) {
    transferred += bytes.size();
    // Bytes are counted before writing, so a chunk that crosses the limit is never written. With
    // limit 100 and 90 bytes taken, a 20-byte chunk makes 110 and ends the transfer.
    if (transferred > limit) {
        Finish(TooLarge(shownName));
        return false;
    }
    // A short write counts as failure.
    if (sink->write(bytes) != bytes.size()) {
        Finish(QStringLiteral("%1 kann nicht gespeichert werden.").arg(shownName));
        return false;
    }
    emit progress(transferred);
    return true;
}

void SourceTransfer::Finish(const QString& error) {
    if (!running) {
        return;
    }
    // running goes false first, so late calls from the timer or the reply return at once.
    running = false;
    file.close();
    emit finished(error);
}

} // namespace morvek::updater
