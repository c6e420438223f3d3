#pragma once

#include <QObject>
#include <QString>
#include <QWebEngineDownloadRequest>

class QWebEngineView;

namespace morvek::ui {

// Saves the page a browser view shows under a name the user chooses: the complete page, its
// HTML only or a web archive, as the browser can. Failures are reported with the platform's
// file-error text.
class PageSaver final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageSaver)

public:
    explicit PageSaver(QWebEngineView& view);

    // Asks for the file, proposing the page's title as its name, and saves the page there.
    void SaveAs();
    // Saves the page into the file; the browser writes it asynchronously.
    void Save(const QString& path, QWebEngineDownloadRequest::SavePageFormat format);

    // The file name proposed for a page title: characters that no file name may hold are
    // replaced; an empty title gives the name of the address's file.
    static QString ProposedName(const QString& title, const QString& addressFileName);

signals:
    // A save has ended; `ok` is false when it failed (and was reported).
    void Finished(bool ok);

private:
    void WriteHtml(const QString& path, const QString& html);
    void OnDownloadRequested(QWebEngineDownloadRequest* download);
    void OnStateChanged(QWebEngineDownloadRequest& download);

    QWebEngineView& view;
    QString pendingPath; // of the save asked for, until the browser hands it over
};

} // namespace morvek::ui
