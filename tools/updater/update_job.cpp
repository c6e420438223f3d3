/*
 * Runs the update as a chain of asynchronous steps, each started by the callback of the one
 * before. The manifest and then its signature are read through one shared SourceTransfer, and the
 * signature, the version and the program path are checked before the user is asked to confirm. The
 * program file is then downloaded and checked by size and SHA-256, and the viewer is asked to
 * close; once its process ends, the new file is installed. Every outcome passes through End, which
 * reports only the first ending.
 */
#include "update_job.h"

#include "platform/program_settings.h"
#include "process_end_watch.h"
#include "program_install.h"
#include "signature.h"
#include "source_transfer.h"
#include "update/send_message.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTimer>
#include <utility>

namespace morvek::updater {
namespace {

// Caps the signature file at 64 bytes, the length of an Ed25519 signature; the transfer reads no
// more than this.
constexpr qint64 kSignatureLimit = 64;

// Appended to each refusal that stops before anything is installed; the leading space joins it to
// the sentence before.
const QString kNothingChanged = QStringLiteral(" Es wird nichts geändert.");

// Shows the reported version, or a placeholder when the viewer sent none.
QString InstalledVersionText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("unbekannt") : text;
}

QByteArray Sha256Of(QFile& file) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The download was just written, so its position is at the end; reading for the hash must
    // start again at byte 0.
    file.seek(0);
    hash.addData(&file);
    return hash.result();
}

} // namespace

UpdateJob::UpdateJob(Options jobOptions, QObject* parent)
    : QObject(parent), options(std::move(jobOptions)) {}

// Removes a partial or unused download if the job is destroyed before End removed it;
// QFile::remove closes the file first.
UpdateJob::~UpdateJob() {
    download.remove();
}

void UpdateJob::Start(const update::UpdateRequestFields& viewerRequest, const QString& server) {
    request = viewerRequest;
    viewerServer = server;
    source = platform::settings::UpdateSource();
    // Without a configured source nothing can be fetched; transfer stays null, so Cancel then does
    // nothing.
    if (source.isEmpty()) {
        End(QStringLiteral("Es ist keine Update-Quelle eingestellt (Abschnitt \"Update\", "
                           "Schlüssel \"Quelle\")."));
        return;
    }
    transfer = new SourceTransfer(source, this);
    emit status(QStringLiteral("Suche nach einer neueren Version in %1 ...").arg(source));
    // Both buffers are opened for writing so the transfer can fill them in memory; the signature
    // is fetched only after the manifest arrived.
    manifestBytes.open(QIODevice::ReadWrite);
    signatureBytes.open(QIODevice::ReadWrite);
    Fetch(kManifestName.toString(), kManifestLimit, &manifestBytes, [this](const QString& error) {
        if (!error.isEmpty()) {
            End(QStringLiteral("Die Update-Beschreibung fehlt: %1").arg(error) + kNothingChanged);
            return;
        }
        Fetch(kSignatureName.toString(), kSignatureLimit, &signatureBytes,
              [this](const QString& signatureError) {
                  if (!signatureError.isEmpty()) {
                      End(QStringLiteral("Das Update ist nicht signiert: %1").arg(signatureError) +
                          kNothingChanged);
                      return;
                  }
                  CheckManifest();
              });
    });
}

void UpdateJob::Cancel() {
    if (transfer) {
        transfer->Cancel();
    }
}

void UpdateJob::Fetch(const QString& fileName, qint64 limit, QIODevice* sink,
                      std::function<void(const QString&)> then) {
    // Drops every earlier connection from the transfer to this job, so the callback of a previous
    // fetch is not called again when the next fetch finishes.
    transfer->disconnect(this);
    connect(transfer, &SourceTransfer::finished, this, std::move(then));
    transfer->Start(fileName, limit, sink);
}

void UpdateJob::CheckManifest() {
    // The raw manifest bytes are verified before they are parsed, so an unsigned or altered
    // manifest never reaches the parser.
    if (!IsSignedBy(manifestBytes.data(), signatureBytes.data(), options.trustedKey)) {
        End(QStringLiteral("Die Signatur des Updates ist ungültig.") + kNothingChanged);
        return;
    }
    auto parsed = ParseManifest(manifestBytes.data());
    if (const auto* error = std::get_if<QString>(&parsed)) {
        End(QStringLiteral("Die Update-Beschreibung ist fehlerhaft: %1.").arg(*error) +
            kNothingChanged);
        return;
    }
    manifest = std::get<Manifest>(std::move(parsed));
    // An unreadable installed version counts as 0,0,0,0, so any higher offered version counts as
    // newer; comparison goes part by part, e.g. installed 1,2,0,5 is older than offered 1,2,1,0
    // because 0 < 1 in the third part.
    const ProgramVersion installed = ParseVersion(request.fileVersion).value_or(ProgramVersion{});
    if (!(installed < manifest.version)) {
        End(QStringLiteral("Die angebotene Version %1 ist nicht neuer als die installierte "
                           "Version %2.")
                .arg(manifest.versionText, InstalledVersionText(request.fileVersion)) +
            kNothingChanged);
        return;
    }
    // Checked before the user is asked, so a program owned by the system's package manager is
    // refused without a question.
    if (!IsReplaceable(request.programPath)) {
        End(QStringLiteral("%1 wurde vom Paketmanager des Systems installiert. Das Update muss "
                           "über den Paketmanager kommen.")
                .arg(request.programPath) +
            kNothingChanged);
        return;
    }
    const QString question =
        QStringLiteral("Morvek %1 ist verfügbar (installiert: %2). Jetzt installieren?")
            .arg(manifest.versionText, InstalledVersionText(request.fileVersion));
    if (!options.confirm(question)) {
        End(QStringLiteral("Das Update wurde nicht installiert."));
        return;
    }
    Download();
}

void UpdateJob::Download() {
    // Beside the updater, in its work folder, which goes when the updater's file goes.
    download.setFileName(QCoreApplication::applicationDirPath() + u'/' + manifest.fileName +
                         QStringLiteral(".download"));
    // Truncate discards any leftover from an earlier run under the same name.
    if (!download.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        End(QStringLiteral("%1 kann nicht angelegt werden.").arg(download.fileName()) +
            kNothingChanged);
        return;
    }
    emit status(QStringLiteral("Lade Morvek %1 herunter ...").arg(manifest.versionText));
    connect(transfer, &SourceTransfer::progress, this,
            [this](qint64 done) { emit progress(done, manifest.size); });
    // The announced size is also the transfer limit, so the download cannot grow beyond it.
    Fetch(manifest.fileName, manifest.size, &download, [this](const QString& error) {
        // Sent on success and on failure alike, so the receiver can stop offering cancellation
        // either way.
        emit downloadFinished();
        if (!error.isEmpty()) {
            End(QStringLiteral("Das Herunterladen ist fehlgeschlagen: %1").arg(error) +
                kNothingChanged);
            return;
        }
        CheckDownload();
    });
}

void UpdateJob::CheckDownload() {
    // Flushes buffered writes so that size() and the hash see the whole file.
    download.flush();
    // The cheap size check runs before the whole file is hashed.
    if (download.size() != manifest.size) {
        End(QStringLiteral("%1 hat nicht die angekündigte Größe.").arg(manifest.fileName) +
            kNothingChanged);
        return;
    }
    if (Sha256Of(download) != manifest.sha256) {
        End(QStringLiteral("Die Prüfsumme von %1 stimmt nicht.").arg(manifest.fileName) +
            kNothingChanged);
        return;
    }
    // Closed only once size and hash match; on a mismatch End removes the file.
    download.close();
    CloseViewer();
}

void UpdateJob::CloseViewer() {
    emit status(QStringLiteral("Morvek wird beendet ..."));
    // Install runs when the watched viewer process ends, while the timer ends the job if that
    // takes longer than viewerEndTimeoutMs; whichever comes first wins, because End and Install
    // both check ended.
    viewerEnd = new ProcessEndWatch(this);
    connect(viewerEnd, &ProcessEndWatch::ended, this, &UpdateJob::Install);
    auto* timeout = new QTimer(this);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this,
            [this] { End(QStringLiteral("Morvek wurde nicht beendet.") + kNothingChanged); });
    update::SendMessageInBackground(
        viewerServer, {update::kRequestClose, options.ownServer, {}}, this,
        [this, timeout](bool sent) {
            // A failed send or an unknown process id leaves nothing to wait for; the timeout
            // starts only after the close request was delivered.
            if (!sent || update::ProcessIdOfServerName(viewerServer) == 0) {
                End(QStringLiteral("Morvek ist nicht erreichbar.") + kNothingChanged);
                return;
            }
            timeout->start(options.viewerEndTimeoutMs);
            viewerEnd->Watch(update::ProcessIdOfServerName(viewerServer));
        });
}

void UpdateJob::Install() {
    // The timeout may already have ended the job; a late end of the viewer then installs nothing.
    if (ended) {
        return;
    }
    emit status(QStringLiteral("Morvek %1 wird installiert ...").arg(manifest.versionText));
    const InstallResult result =
        InstallAndRestart(request.programPath, download.fileName(), request.restartCommandLine);
    // A started process replaces viewerServer, so ViewerServer names the restarted viewer even
    // when an error follows.
    if (result.processId != 0) {
        viewerServer = update::ParentServerName(result.processId);
    }
    if (!result.error.isEmpty()) {
        End(result.error);
        return;
    }
    End(QStringLiteral("Morvek %1 wurde installiert und neu gestartet.").arg(manifest.versionText),
        true);
}

void UpdateJob::End(const QString& message, bool installed) {
    // Only the first ending counts; later calls from the timeout or a finished transfer are
    // ignored.
    if (ended) {
        return;
    }
    ended = true;
    // Removes the download in every ending, whether it was refused, cancelled or installed.
    download.remove();
    emit finished(message, installed);
}

} // namespace morvek::updater
