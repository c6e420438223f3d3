#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace morvek::test {

// An HTTP server on 127.0.0.1 for the browser tests: answers each path with the response set
// for it (404 otherwise) and notes every path it was asked for.
class LocalWebServer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalWebServer)

public:
    LocalWebServer();

    // The address of a path on this server, e.g. Url("/p.html").
    QUrl Url(const QString& path) const;
    void ServePage(const QString& path, const QByteArray& html);
    void ServeRedirect(const QString& path, const QByteArray& location);

    QStringList requestedPaths;

private:
    void Answer(QTcpSocket& socket);

    QTcpServer server;
    QHash<QString, QByteArray> responses;
};

} // namespace morvek::test
