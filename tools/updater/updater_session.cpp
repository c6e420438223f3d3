/*
 * Wires the update job to the window and to the local message server. A single update request from
 * the viewer starts the job, and the job's status and progress reach the window and the report.
 * Every ending goes through OnFinished, which asks a viewer to delete the updater's file; the
 * program quits once that request was sent and either the window is closed or the run is
 * unattended.
 */
#include "updater_session.h"

#include "update/comm_server.h"
#include "update/send_message.h"
#include "update/update_request.h"
#include "update_job.h"
#include "updater_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace morvek::updater {
namespace {

// Ends the session if no update request arrives within 60 seconds of Start.
constexpr int kRequestTimeoutMs = 60000;

QString UnattendedReport() {
    return qEnvironmentVariable("MORVEK_UPDATE_UNATTENDED");
}

} // namespace

UpdaterSession::UpdaterSession(const QByteArray& trustedKey, QObject* parent)
    : QObject(parent), reportPath(UnattendedReport()), server(new update::CommServer(this)),
      window(new UpdaterWindow) {
    UpdateJob::Options options;
    options.trustedKey = trustedKey;
    options.ownServer = update::ChildServerName(QCoreApplication::applicationPid());
    // The question is written to the report first; unattended runs answer yes without showing a
    // dialog.
    options.confirm = [this](const QString& question) {
        Say(question);
        return !reportPath.isEmpty() || window->Confirm(question);
    };
    job = new UpdateJob(options, this);
    connect(job, &UpdateJob::status, this, &UpdaterSession::Say);
    connect(job, &UpdateJob::progress, window, &UpdaterWindow::SetProgress);
    // The button becomes usable with the first progress of the download and unusable again once
    // the download finished.
    connect(job, &UpdateJob::progress, window, [this] { window->SetCancellable(true); });
    connect(job, &UpdateJob::downloadFinished, window, [this] { window->SetCancellable(false); });
    connect(job, &UpdateJob::finished, this, &UpdaterSession::OnFinished);
    connect(window, &UpdaterWindow::cancelRequested, this, [this] {
        // Before the request arrived there is no running job to cancel, so the session ends
        // directly.
        if (started) {
            job->Cancel();
        } else {
            OnFinished(QStringLiteral("Abgebrochen."));
        }
    });
    connect(window, &UpdaterWindow::closed, this, [this] {
        windowClosed = true;
        QuitWhenDone();
    });
    connect(server, &update::CommServer::messageReceived, this, &UpdaterSession::OnMessage);
}

UpdaterSession::~UpdaterSession() {
    // The window has no parent, so the session deletes it itself.
    delete window;
}

bool UpdaterSession::Start() {
    // Listens under a name derived from its own process id, the same name the job sends as
    // ownServer.
    if (!server->Listen(update::ChildServerName(QCoreApplication::applicationPid()))) {
        return false;
    }
    window->show();
    Say(QStringLiteral("Warte auf die Anfrage von Morvek ..."));
    QTimer::singleShot(kRequestTimeoutMs, this, [this] {
        if (!started) {
            OnFinished(QStringLiteral("Morvek hat keine Anfrage geschickt."));
        }
    });
    return true;
}

void UpdaterSession::OnMessage(const update::CommMessage& message) {
    // Only the first update request is taken; one arriving after the timeout ended the session is
    // ignored.
    if (message.request != update::kRequestUpdate || started || ended) {
        return;
    }
    started = true;
    job->Start(update::ReadUpdateRequest(message.data), message.sender);
}

void UpdaterSession::Say(const QString& text) {
    window->SetStatus(text);
    if (reportPath.isEmpty()) {
        return;
    }
    // Opened and appended to on each call, so every message becomes one line even if the run stops
    // early.
    QFile report(reportPath);
    if (report.open(QIODevice::Append)) {
        report.write(text.toUtf8() + '\n');
    }
}

// The viewer that runs now deletes the updater's file and its work folder.
void UpdaterSession::OnFinished(const QString& message) {
    // The request timeout, a cancel before start and the job's finished signal can each call this;
    // only the first counts.
    if (ended) {
        return;
    }
    ended = true;
    Say(message);
    window->ShowEnd(message);
    const QString ownFile = QCoreApplication::applicationFilePath();
    // The result of the send is ignored; any outcome counts as cleanup sent.
    const auto done = [this](bool) {
        cleanupSent = true;
        QuitWhenDone();
    };
    // Without a started job or a known viewer there is nobody to ask, so quitting only waits for
    // the window.
    if (!started || job->ViewerServer().isEmpty()) {
        done(false);
        return;
    }
    update::SendMessageInBackground(job->ViewerServer(),
                                    {update::kRequestDeleteFile,
                                     update::ChildServerName(QCoreApplication::applicationPid()),
                                     update::DeleteRequestData(ownFile)},
                                    this, done);
}

void UpdaterSession::QuitWhenDone() {
    // Interactive runs stay open until the user closes the window; unattended runs quit as soon as
    // the delete request was sent.
    if (cleanupSent && (windowClosed || !reportPath.isEmpty())) {
        QCoreApplication::quit();
    }
}

} // namespace morvek::updater
