#pragma once

#include <QString>
#include <QWebEngineUrlSchemeHandler>

class QFileInfo;

namespace morvek::ui {

// Serves the files of this computer and of the portal's drives to the browser: the view's
// "morvek:" addresses and Windows paths ("c:%5Cdocs%5Cx.png"). Generated pages are UTF-16LE
// without byte-order mark, every other text file is a single-byte portal file.
class LocalSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalSchemeHandler)

public:
    explicit LocalSchemeHandler(QObject* parent);

    // The viewer's temporary folder (a portal path), whose HTML files are generated pages.
    void SetTempFolder(const QString& folder);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    static void ReplyNotFound(QWebEngineUrlRequestJob* job, const QString& portalPath);
    bool IsGeneratedPage(const QFileInfo& file) const;
    QByteArray ContentType(const QFileInfo& file) const;

    QString tempFolder; // canonical host path, empty while there is none
};

} // namespace morvek::ui
