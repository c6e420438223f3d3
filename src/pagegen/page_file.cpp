#include "pagegen/page_file.h"

#include "platform/file_access.h"

#include <QFile>
#include <cerrno>

namespace morvek::pagegen {
namespace {

// Text gathers to this many characters before it is set aside; pieces are copied in blocks
// of this many bytes.
constexpr qsizetype kSpoolChunk = 64 * 1024;

// Returns 0 or the error code of the failed write; errno names it on an unbuffered file.
int WriteBytes(QFile& file, QByteArrayView bytes) {
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) == bytes.size()) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

// Copies what the spool holds into the page file.
int CopySpool(QFile& spool, QFile& page) {
    if (!spool.seek(0)) {
        return EIO;
    }
    QByteArray block(kSpoolChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = spool.read(block.data(), block.size());
        if (got < 0) {
            return EIO;
        }
        if (got == 0) {
            return 0;
        }
        if (const int error = WriteBytes(page, QByteArrayView(block.constData(), got))) {
            return error;
        }
    }
}

} // namespace

PageSpool::PageSpool(const QString& hostFolder) : file(hostFolder + QStringLiteral("Seite")) {
    // A folder that names no host folder must not turn into the current one.
    triedToOpen = hostFolder.isEmpty();
}

bool PageSpool::Open() {
    if (!triedToOpen) {
        triedToOpen = true;
        (void)file.open();
    }
    return file.isOpen();
}

void PageSpool::Take(QString& text) {
    if (text.size() < kSpoolChunk || !Open()) {
        return;
    }
    if (error == 0) {
        errno = 0;
        const QByteArray bytes = encoder.encode(text);
        if (file.write(bytes) != bytes.size()) {
            error = errno != 0 ? errno : EIO;
        }
    }
    text.resize(0);
}

bool WritePageFile(const platform::PortalFile& page, PageSpool& spool, const QString& html) {
    if (spool.file.isOpen() && spool.error == 0 && !spool.file.flush()) {
        spool.error = errno != 0 ? errno : EIO;
    }
    QFile file;
    const int openError = platform::OpenPortalFile(
        page, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered, file);
    if (openError != 0) {
        platform::ReportFileError(openError, page.path);
        return false;
    }
    int writeError = spool.error;
    if (writeError == 0 && spool.file.isOpen()) {
        writeError = CopySpool(spool.file, file);
    }
    if (writeError == 0) {
        // The spool's encoder, which may hold the first half of a pair cut at a piece's end.
        writeError = WriteBytes(file, QByteArray(spool.encoder.encode(html)));
    }
    file.close();
    if (writeError != 0) {
        // A page cut short would show as a different page; better none at all.
        QFile::remove(page.host);
        platform::ReportFileError(writeError, page.path);
        return false;
    }
    return true;
}

} // namespace morvek::pagegen
