/*
 * Opens host files with open(2) and turns file errors into German texts. OpenRegularFile opens
 * without blocking, so FIFOs and devices cannot stall the open, checks the opened descriptor with
 * fstat, and then restores blocking mode. OpenPortalFile uses that check only for reads and hands
 * the descriptor to a QFile. FileErrorText maps errno values to texts through a table, and
 * ReportFileError shows the result through the host's message sink.
 */
#include "platform/file_access.h"

#include "platform/host.h"
#include "platform/path_mapping.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace morvek::platform {
namespace {

// Read-write and write-only modes create a missing file; read-only does not. For example,
// ReadWrite with Truncate gives O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC.
int OpenFlags(QIODevice::OpenMode mode) {
    int flags = O_CLOEXEC;
    if (mode.testFlag(QIODevice::ReadOnly) && mode.testFlag(QIODevice::WriteOnly)) {
        flags |= O_RDWR | O_CREAT;
    } else if (mode.testFlag(QIODevice::WriteOnly)) {
        flags |= O_WRONLY | O_CREAT;
    } else {
        flags |= O_RDONLY;
    }
    if (mode.testFlag(QIODevice::Truncate)) {
        flags |= O_TRUNC;
    }
    if (mode.testFlag(QIODevice::Append)) {
        flags |= O_APPEND;
    }
    return flags;
}

// 0 for a regular file that may block from now on, else the cause.
int KeepOnlyRegularFile(int fd) {
    // fstat on the descriptor rather than stat on the path, so the file checked is the file that
    // was opened.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    // Pipes, sockets and devices all give ENODEV.
    if (!S_ISREG(info.st_mode)) {
        return ENODEV;
    }
    // O_NONBLOCK was needed only for the open. It is cleared here so later reads and writes wait
    // as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return errno;
    }
    return 0;
}

// Texts shared by several causes; %1 takes the file name.
constexpr const char16_t* kNotFound = u"%1 wurde nicht gefunden.";
constexpr const char16_t* kDenied = u"Zugriff auf %1 wurde verweigert.";
constexpr const char16_t* kInvalidPath = u"%1 enthält einen ungültigen Pfad.";
constexpr const char16_t* kTooManyOpen =
    u"%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.";
constexpr const char16_t* kSharing = u"Bei %1 ist eine Freigabeverletzung aufgetreten.";
constexpr const char16_t* kFull = u"Der Datenträger für %1 ist voll.";
constexpr const char16_t* kHardware =
    u"Beim Zugriff auf %1 ist ein Hardware-E/A-Fehler aufgetreten.";
constexpr const char16_t* kTooLarge = u"%1 überschreitet die größte zulässige Dateigröße.";
constexpr const char16_t* kUnsupported =
    u"Der Datenträger von %1 unterstützt diesen Zugriff nicht.";
constexpr const char16_t* kServerGone = u"Der Server, auf dem %1 liegt, ist nicht erreichbar.";

// The causes that file operations of this system meet, each with its German text.
constexpr std::pair<int, const char16_t*> kCauseTexts[] = {
    {ENOENT, kNotFound},
    {EACCES, kDenied},
    {EPERM, kDenied},
    {ENOTDIR, kInvalidPath},
    {ENAMETOOLONG, kInvalidPath},
    {ELOOP, kInvalidPath},
    {EISDIR, u"%1 ist ein Verzeichnis und keine Datei."},
    {ENODEV, u"%1 ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."},
    {ENXIO, u"%1 ist ein Gerät, eine Pipe oder ein Socket ohne Gegenstelle."},
    {EMFILE, kTooManyOpen},
    {ENFILE, kTooManyOpen},
    {EBUSY, kSharing},
    {ETXTBSY, kSharing},
    {EAGAIN, kSharing},
    {ENOSPC, kFull},
    {EDQUOT, kFull},
    {EROFS, u"%1 liegt auf einem schreibgeschützten Datenträger."},
    {EIO, kHardware},
    {EREMOTEIO, kHardware},
    {EILSEQ, u"%1 kann ein Zeichen nicht aufnehmen, das sein Zeichensatz nicht enthält."},
    {EFBIG, kTooLarge},
    {EOVERFLOW, kTooLarge},
    {EINVAL, kUnsupported},
    {EOPNOTSUPP, kUnsupported},
    {ETIMEDOUT, u"Beim Zugriff auf %1 ist eine Zeitüberschreitung aufgetreten."},
    {EHOSTDOWN, kServerGone},
    {EHOSTUNREACH, kServerGone},
    {ENETDOWN, kServerGone},
    {ENETUNREACH, kServerGone},
    {ECONNREFUSED, kServerGone},
    {ECONNRESET, kServerGone},
    {ESTALE, u"Die Netzwerkverbindung zu %1 ist nicht mehr gültig."},
    {ENOMEDIUM, u"Im Laufwerk von %1 liegt kein Datenträger."},
    {ENOMEM, u"Für den Zugriff auf %1 reicht der Arbeitsspeicher nicht aus."},
    {EINTR, u"Der Zugriff auf %1 wurde unterbrochen."},
    {ENOLCK, u"%1 kann nicht gesperrt werden."},
    {EBADF, u"%1 ist für diesen Zugriff nicht geöffnet."},
    {EPIPE, u"Der Empfänger von %1 hat die Verbindung beendet."},
};

} // namespace

int OpenRegularFile(const QString& hostPath, int flags) {
    // O_NONBLOCK keeps open from waiting for the other end of a FIFO or for a device. O_CLOEXEC is
    // added here, so callers need not pass it. The mode 0666, reduced by the umask, applies only
    // when O_CREAT creates a file.
    const int fd =
        ::open(QFile::encodeName(hostPath).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return -1;
    }
    // errno is set after close so that close cannot overwrite the cause.
    if (const int error = KeepOnlyRegularFile(fd)) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int OpenPortalFile(const QString& portalPath, QIODevice::OpenMode mode, QFile& file) {
    // HostPath maps the portal path to the host. An empty result gives ENOENT in the overload
    // below.
    return OpenPortalFile(PortalFile{portalPath, {}, HostPath(portalPath)}, mode, file);
}

int OpenPortalFile(const PortalFile& portalFile, QIODevice::OpenMode mode, QFile& file) {
    const QString& hostPath = portalFile.host;
    if (hostPath.isEmpty()) {
        return ENOENT;
    }
    // What is written may be a device, as a file failing every write or an export to standard
    // output; what is read must be a regular file.
    const int fd = mode.testFlag(QIODevice::WriteOnly)
                       ? ::open(QFile::encodeName(hostPath).constData(), OpenFlags(mode), 0666)
                       : OpenRegularFile(hostPath, OpenFlags(mode));
    if (fd < 0) {
        return errno;
    }
    // With AutoCloseHandle the QFile owns and later closes the descriptor. If the QFile refuses
    // it, it is closed here and EIO is returned, since there is no errno to report.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return EIO;
    }
    return 0;
}

QString FileErrorText(int errorCode, const QString& fileName) {
    // A linear search over the table; the first entry with that code wins.
    const auto* cause = std::find_if(std::begin(kCauseTexts), std::end(kCauseTexts),
                                     [&](const auto& entry) { return entry.first == errorCode; });
    if (cause != std::end(kCauseTexts)) {
        return QString::fromUtf16(cause->second).arg(fileName);
    }
    // A code not in the table gets the system's own description from qt_error_string.
    return QStringLiteral("Beim Zugriff auf %1 ist ein Fehler aufgetreten: %2.")
        .arg(fileName, qt_error_string(errorCode));
}

void ReportFileError(int errorCode, const QString& fileName) {
    // The message goes to whatever message sink the current host has installed.
    CurrentHost().messages->ShowMessage(FileErrorText(errorCode, fileName));
}

} // namespace morvek::platform
