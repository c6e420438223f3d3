/*
 * Serves prepared HTTP responses on a local port, so browser tests can load pages and follow
 * redirects without the network. ServePage and ServeRedirect store a complete response for each
 * path. Each connection is answered once it has a full request line: with the stored response or a
 * 404, after recording the path, and then the connection is closed.
 */
#include "ui/support/local_web_server.h"

#include <QTcpSocket>

namespace morvek::test {
namespace {

// Content-Length comes from the body, so a redirect's empty body gives "Content-Length: 0";
// "Connection: close" matches the disconnect after each answer.
QByteArray Response(const QByteArray& status, const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

} // namespace

LocalWebServer::LocalWebServer() {
    // No port is given, so the OS picks a free one, which Url reads back through serverPort.
    server.listen(QHostAddress::LocalHost);
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // Using the socket as context ties both handlers to its life; deleteLater frees it
            // after the disconnect.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LocalWebServer::Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
}

void LocalWebServer::ServePage(const QString& path, const QByteArray& html) {
    responses.insert(path, Response("200 OK", "Content-Type: text/html; charset=utf-8\r\n", html));
}

void LocalWebServer::ServeRedirect(const QString& path, const QByteArray& location) {
    responses.insert(path, Response("302 Found", "Location: " + location + "\r\n", {}));
}

// The request line is all it reads; the browser sends its headers in the same packet.
void LocalWebServer::Answer(QTcpSocket& socket) {
    // Until a whole line has arrived there is nothing to answer; the next readyRead tries again.
    if (!socket.canReadLine()) {
        return;
    }
    const QList<QByteArray> requestLine = socket.readLine().trimmed().split(' ');
    socket.readAll();
    // From "GET /a?b HTTP/1.1" the path is "/a?b", query included; a line with no second field
    // gives an empty path and therefore a 404.
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    requestedPaths.append(path);
    socket.write(responses.value(
        path, Response("404 Not Found", "Content-Type: text/plain\r\n", "nicht gefunden")));
    socket.disconnectFromHost();
}

} // namespace morvek::test
