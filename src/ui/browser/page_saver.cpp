/*
 * Saves the shown page in one of three formats picked in a file dialog. SaveAs builds the dialog's
 * filters from the choice table and passes the path and format to Save, which first tests that the
 * file can be written. "HTML only" is taken from the live page with toHtml and written by
 * WriteHtml. The other formats go through the engine's save, whose download request
 * OnDownloadRequested catches while pendingPath is set and OnStateChanged then follows. Each save
 * that passes the writability test ends in one Finished signal, after any error has been reported.
 */
#include "ui/browser/page_saver.h"

#include "platform/file_access.h"
#include "platform/host.h"
#include "ui/browser/browser_url.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <array>
#include <cerrno>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;
using Format = QWebEngineDownloadRequest::SavePageFormat;

struct SaveChoice {
    QString filter;
    Format format;
};

// Holds the dialog's filter texts and the format each one stands for. SaveAs matches the selected
// filter back against this table by exact text.
const std::array<SaveChoice, 3>& Choices() {
    static const std::array<SaveChoice, 3> choices{{
        {u"Webseite, komplett (*.htm *.html)"_s, QWebEngineDownloadRequest::CompleteHtmlSaveFormat},
        {u"Webseite, nur HTML (*.htm *.html)"_s, QWebEngineDownloadRequest::SingleHtmlSaveFormat},
        {u"Webarchiv, einzelne Datei (*.mht)"_s, QWebEngineDownloadRequest::MimeHtmlSaveFormat},
    }};
    return choices;
}

// The errno value that names the cause of an interrupted save.
int ErrorOf(QWebEngineDownloadRequest::DownloadInterruptReason reason) {
    // Only reasons with a clear file-system counterpart get their own errno; every other reason
    // becomes the generic EIO.
    switch (reason) {
    case QWebEngineDownloadRequest::FileAccessDenied:
        return EACCES;
    case QWebEngineDownloadRequest::FileNoSpace:
        return ENOSPC;
    case QWebEngineDownloadRequest::FileNameTooLong:
        return ENAMETOOLONG;
    case QWebEngineDownloadRequest::FileTooLarge:
        return EFBIG;
    case QWebEngineDownloadRequest::FileTransientError:
        return EBUSY;
    default:
        return EIO;
    }
}

// The file can be written: the browser's own report of a failure names no cause.
int CheckWritable(const QString& path) {
    QFile file;
    // Recorded before opening, because opening for writing may create the file; only a file this
    // test created is removed again.
    const bool existed = QFileInfo::exists(path);
    const int error = platform::OpenPortalFile(path, QIODevice::WriteOnly, file);
    if (error == 0 && !existed) {
        QFile::remove(path);
    }
    return error;
}

} // namespace

PageSaver::PageSaver(QWebEngineView& browserView) : QObject(&browserView), view(browserView) {}

QString PageSaver::ProposedName(const QString& title, const QString& addressFileName) {
    QString name = title.trimmed();
    for (QChar& c : name) {
        // Path separators, wildcards, quotes, angle brackets and control characters below 0x20
        // become underscores: "a/b: c?" gives "a_b_ c_", and then "a_b_ c_.htm".
        if (u"/\\:*?\"<>|"_s.contains(c) || c.unicode() < 0x20) {
            c = u'_';
        }
    }
    // A missing title, or one of spaces only, falls back to the address's file name, which may
    // itself be empty.
    if (name.isEmpty()) {
        return addressFileName;
    }
    return name + u".htm"_s;
}

void PageSaver::SaveAs() {
    QStringList filters;
    for (const SaveChoice& choice : Choices()) {
        filters.append(choice.filter);
    }
    QString selected = filters.first();
    // A title that only repeats the address counts as no title, so the name of the address's file
    // is proposed instead.
    const QString proposed =
        ProposedName(view.title() == view.url().toString() ? QString() : view.title(),
                     QFileInfo(LocalPathOfUrl(view.url())).fileName());
    const QString path = QFileDialog::getSaveFileName(&view, u"Speichern unter"_s, proposed,
                                                      filters.join(u";;"_s), &selected);
    // An empty path means the dialog was cancelled; nothing is saved and Finished is not emitted.
    if (path.isEmpty()) {
        return;
    }
    for (const SaveChoice& choice : Choices()) {
        if (choice.filter == selected) {
            Save(path, choice.format);
        }
    }
}

void PageSaver::Save(const QString& path, Format format) {
    // Fails at once with a cause the user can act on, before any asynchronous work starts.
    if (const int error = CheckWritable(path)) {
        platform::ReportFileError(error, path);
        emit Finished(false);
        return;
    }
    // The engine fetches the page again for its own "HTML only", which its schemes for local
    // files do not serve; the document as shown is what the user sees anyway.
    if (format == QWebEngineDownloadRequest::SingleHtmlSaveFormat) {
        // The QPointer covers the saver being destroyed before the asynchronous callback runs; the
        // HTML is then dropped and no Finished follows.
        view.page()->toHtml([saver = QPointer<PageSaver>(this), path](const QString& html) {
            if (saver) {
                saver->WriteHtml(path, html);
            }
        });
        return;
    }
    // UniqueConnection keeps repeated saves from connecting the profile's signal more than once,
    // which would hand each download over twice.
    connect(view.page()->profile(), &QWebEngineProfile::downloadRequested, this,
            &PageSaver::OnDownloadRequested, Qt::UniqueConnection);
    // Set before save() so that the download request, which arrives through the profile's signal,
    // finds it.
    pendingPath = path;
    view.page()->save(path, format);
}

// UTF-8 with a byte-order mark, which every browser reads before any charset the page names.
void PageSaver::WriteHtml(const QString& path, const QString& html) {
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + html.toUtf8();
    QFile file;
    int error = platform::OpenPortalFile(
        path, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered, file);
    if (error == 0) {
        // Cleared so that a short write with no errno set is reported as EIO rather than as a
        // stale error.
        errno = 0;
        if (file.write(bytes) != bytes.size()) {
            error = errno != 0 ? errno : EIO;
        }
    }
    if (error != 0) {
        platform::ReportFileError(error, path);
    }
    emit Finished(error == 0);
}

// Only the save asked for is accepted; a download that a page starts is not.
void PageSaver::OnDownloadRequested(QWebEngineDownloadRequest* download) {
    if (!download->isSavePageDownload() || pendingPath.isEmpty()) {
        return;
    }
    // Cleared at once, so only one download is accepted per save and a later page-save request is
    // ignored.
    pendingPath.clear();
    connect(download, &QWebEngineDownloadRequest::stateChanged, this,
            [this, download] { OnStateChanged(*download); });
    download->accept();
}

void PageSaver::OnStateChanged(QWebEngineDownloadRequest& download) {
    // In-between states emit nothing. Completion, interruption and cancellation each end the save
    // with one Finished.
    if (download.state() == QWebEngineDownloadRequest::DownloadCompleted) {
        emit Finished(true);
    } else if (download.state() == QWebEngineDownloadRequest::DownloadInterrupted ||
               download.state() == QWebEngineDownloadRequest::DownloadCancelled) {
        platform::ReportFileError(ErrorOf(download.interruptReason()),
                                  download.downloadDirectory() + u'/' +
                                      download.downloadFileName());
        emit Finished(false);
    }
}

} // namespace morvek::ui
