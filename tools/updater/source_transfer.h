#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace morvek::updater {

// Whether the update source is a web address rather than a folder.
bool IsWebSource(const QString& source);

// Copies one file of the update source (a folder, also as a portal path, or an https address)
// into a device: step by step, so that the window stays responsive and the copy can be
// cancelled, and never more than the limit.
class SourceTransfer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SourceTransfer)

public:
    explicit SourceTransfer(QString source, QObject* parent = nullptr);
    ~SourceTransfer() override;

    void Start(const QString& fileName, qint64 limit, QIODevice* sink);
    void Cancel();

signals:
    void progress(qint64 bytes);
    // The German reason of a failure; empty when the whole file arrived.
    void finished(const QString& error);

private:
    void StartFolderCopy(const QString& fileName);
    void CopyStep();
    void StartDownload(const QString& fileName);
    void TakeDownloaded();
    bool Accept(const QByteArray& bytes);
    void Finish(const QString& error);

    QString source;
    qint64 limit = 0;
    qint64 transferred = 0;
    QString shownName;
    QIODevice* sink = nullptr;
    QFile file;
    QNetworkAccessManager* network = nullptr;
    QPointer<QNetworkReply> reply;
    bool running = false;
};

} // namespace morvek::updater
