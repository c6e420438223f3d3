#pragma once

#include "manifest.h"
#include "update/update_request.h"

#include <QBuffer>
#include <QFile>
#include <QObject>
#include <functional>

namespace morvek::updater {

class SourceTransfer;
class ProcessEndWatch;

// One run of the update, from the viewer's request to the restarted viewer: reads the signed
// manifest at the update source, refuses anything not signed with the trusted key, not
// matching its size and hash, not newer or not replaceable, and otherwise downloads, asks
// the viewer to close, replaces its program file and starts it again.
class UpdateJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateJob)

public:
    struct Options {
        QByteArray trustedKey;                       // Ed25519 public key, 32 bytes
        QString ownServer;                           // the updater's server name
        std::function<bool(const QString&)> confirm; // asks the user; true to go on
        int viewerEndTimeoutMs = 30000;
    };

    explicit UpdateJob(Options options, QObject* parent = nullptr);
    ~UpdateJob() override;

    void Start(const update::UpdateRequestFields& request, const QString& viewerServer);
    // Stops a running download; later steps are no longer cancellable.
    void Cancel();
    // The viewer that now runs: the sender of the request, or the one started again.
    QString ViewerServer() const { return viewerServer; }

signals:
    void status(const QString& text);
    void progress(qint64 done, qint64 total);
    void downloadFinished();
    // The job's last word, in German; `installed` when the new version runs.
    void finished(const QString& message, bool installed);

private:
    void Fetch(const QString& fileName, qint64 limit, QIODevice* sink,
               std::function<void(const QString&)> then);
    void CheckManifest();
    void Download();
    void CheckDownload();
    void CloseViewer();
    void Install();
    void End(const QString& message, bool installed = false);

    Options options;
    update::UpdateRequestFields request;
    QString viewerServer;
    QString source;
    SourceTransfer* transfer = nullptr;
    ProcessEndWatch* viewerEnd = nullptr;
    QBuffer manifestBytes;
    QBuffer signatureBytes;
    Manifest manifest;
    QFile download;
    bool ended = false;
};

} // namespace morvek::updater
