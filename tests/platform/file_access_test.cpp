/*
 * Tests the portal file access layer. OpenPortalFile maps a portal path through the host's drive
 * settings, opens it into a QFile and returns an errno value, 0 on success. OpenRegularFile opens
 * only regular files, returning a descriptor or -1 with errno set. FileErrorText and
 * ReportFileError turn an errno value and a name into a German sentence, the latter showing it
 * through the host's message sink. The parameterised suite covers each kind of path against both
 * access modes.
 */
#include "platform/file_access.h"
#include "support/fake_host.h"
#include "support/fifo.h"
#include "support/fixtures.h"
#include "support/printers.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace morvek::platform {
namespace {

// The drive letter P is mapped to the temporary root, so the backslash path resolves to
// Seiten/a.xml there.
TEST(FileAccess, OpensPortalPathsThroughTheDriveMap) {
    test::FakeHost host;
    test::TempFiles files;
    files.Write(QStringLiteral("Seiten/a.xml"), "<XML>");
    host.settings.SetValue(QStringLiteral("Drives"), QStringLiteral("P"), files.Path(QString()));

    QFile file;
    ASSERT_EQ(OpenPortalFile(QStringLiteral("P:\\Seiten\\a.xml"), QIODevice::ReadOnly, file), 0);
    EXPECT_EQ(file.readAll(), QByteArray("<XML>"));
}

// Three failures and their codes: a missing host file gives ENOENT, a drive with no mapping also
// gives ENOENT, and a folder gives EISDIR.
TEST(FileAccess, ReportsTheCauseOfAFailure) {
    test::FakeHost host;
    test::TempFiles files;
    files.Write(QStringLiteral("ordner/x"), "");
    QFile missing;
    EXPECT_EQ(OpenPortalFile(files.Path(QStringLiteral("fehlt.xml")), QIODevice::ReadOnly, missing),
              ENOENT);
    QFile unmapped;
    EXPECT_EQ(OpenPortalFile(QStringLiteral("Q:\\a.xml"), QIODevice::ReadOnly, unmapped), ENOENT);
    QFile folder;
    EXPECT_EQ(OpenPortalFile(files.Path(QStringLiteral("ordner")), QIODevice::ReadOnly, folder),
              EISDIR);
}

TEST(FileAccess, HasGermanTextsForTheCommonCauses) {
    EXPECT_EQ(FileErrorText(ENOENT, QStringLiteral("C:\\a.xml")),
              QStringLiteral("C:\\a.xml wurde nicht gefunden."));
    EXPECT_EQ(FileErrorText(EACCES, QStringLiteral("a.xml")),
              QStringLiteral("Zugriff auf a.xml wurde verweigert."));
    // For these causes only the shape is fixed: the text names the file and ends with a full stop.
    for (const int error : {ENOTDIR, EISDIR, EMFILE, EBUSY, ENOSPC, EROFS, EIO, EINVAL}) {
        const QString text = FileErrorText(error, QStringLiteral("a.xml"));
        EXPECT_TRUE(text.contains(QStringLiteral("a.xml"))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u'.')) << text.toStdString();
    }

    // The fake host collects shown messages, so reporting is checked by what reached its message
    // sink.
    test::FakeHost host;
    ReportFileError(ENOENT, QStringLiteral("b.xml"));
    EXPECT_EQ(host.messages.messages, QStringList{QStringLiteral("b.xml wurde nicht gefunden.")});
}

enum class Kind { RegularFile, Folder, Fifo, Device };

struct OpenCase {
    const char* name;
    Kind kind;
    int flags;
    int expected; // the errno value, 0 for a file that opens
};

class OpeningRegularFiles : public testing::TestWithParam<OpenCase> {
protected:
    // Each kind yields a path of that kind. RegularFile writes a.xml anew on each call, and Device
    // uses /dev/zero, a character device present on Linux.
    QString PathOf(Kind kind) const {
        switch (kind) {
        case Kind::RegularFile:
            return files.Write(QStringLiteral("a.xml"), "<XML>");
        case Kind::Folder:
            return files.Path(QString());
        case Kind::Fifo:
            return fifo.Path();
        case Kind::Device:
            return QStringLiteral("/dev/zero");
        }
        return {};
    }

    test::TempFiles files;
    test::Fifo fifo;
};

// A pipe or a device might never end or never begin, and the open itself must not wait for
// the other end of a pipe. What is opened blocks as usual.
TEST_P(OpeningRegularFiles, TakesOnlyRegularFilesAndNeverWaits) {
    const OpenCase& c = GetParam();
    // errno is cleared so a value left by earlier calls cannot satisfy the check.
    errno = 0;
    const int fd = OpenRegularFile(PathOf(c.kind), c.flags);
    // errno is meaningful only on failure, so a successful open is mapped to 0 to match the
    // expected field.
    EXPECT_EQ(fd < 0 ? errno : 0, c.expected);
    if (fd >= 0) {
        // Even though opening a pipe must not wait, the descriptor handed out has O_NONBLOCK
        // cleared and FD_CLOEXEC set.
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        ::close(fd);
    }
}

// FifoWithoutReaderForWriting expects ENXIO, the code POSIX open gives a non-blocking write-only
// open of a pipe with no reader. The other pipe and device cases expect ENODEV. The lambda names
// each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    FileAccess, OpeningRegularFiles,
    testing::Values(OpenCase{"RegularFile", Kind::RegularFile, O_RDONLY, 0},
                    OpenCase{"RegularFileForWriting", Kind::RegularFile, O_WRONLY, 0},
                    OpenCase{"Folder", Kind::Folder, O_RDONLY, EISDIR},
                    OpenCase{"Fifo", Kind::Fifo, O_RDONLY, ENODEV},
                    OpenCase{"FifoWithoutReaderForWriting", Kind::Fifo, O_WRONLY, ENXIO},
                    OpenCase{"Device", Kind::Device, O_RDONLY, ENODEV},
                    OpenCase{"DeviceForWriting", Kind::Device, O_WRONLY, ENODEV}),
    [](const testing::TestParamInfo<OpenCase>& param) { return std::string(param.param.name); });

// The loaders read through OpenPortalFile: a pipe there is refused without waiting for a writer.
TEST(FileAccess, PortalFilesAreReadOnlyWhenRegular) {
    test::FakeHost host;
    test::Fifo fifo;
    QFile file;
    // ENODEV is passed back through OpenPortalFile unchanged, and the QFile is left closed.
    EXPECT_EQ(OpenPortalFile(fifo.Path(), QIODevice::ReadOnly, file), ENODEV);
    EXPECT_FALSE(file.isOpen());
}

TEST(FileAccess, APipeWithAReaderIsNoFileToWriteEither) {
    test::Fifo fifo;
    // The reader is opened non-blocking, so this open itself does not wait for a writer.
    const int reader =
        ::open(QFile::encodeName(fifo.Path()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Even with a reader present, so that an open for writing would succeed, the pipe is refused
    // as not being a regular file.
    EXPECT_EQ(OpenRegularFile(fifo.Path(), O_WRONLY), -1);
    EXPECT_EQ(errno, ENODEV);
    char byte = 0;
    // A non-blocking read on a pipe returns 0 only when no writer is open, which shows that the
    // refused open left no descriptor on the pipe.
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
}

// Each cause a tool meets is named in German words; none is "unbekannt".
TEST(FileAccess, NamesEveryCauseThatOccurs) {
    // This prefix is the generic form used for causes without a text of their own.
    const QString fallback = QStringLiteral("Beim Zugriff auf a.xml ist ein Fehler aufgetreten:");
    for (const int error :
         {ENXIO, ENODEV, EILSEQ, EFBIG, EINVAL, ETIMEDOUT, EHOSTDOWN, ESTALE, EOVERFLOW, ENOMEM,
          EINTR, ENOLCK, EBADF, EPIPE, ENOMEDIUM, ECONNREFUSED, EREMOTEIO, EOPNOTSUPP}) {
        const QString text = FileErrorText(error, QStringLiteral("a.xml"));
        EXPECT_TRUE(text.contains(QStringLiteral("a.xml"))) << error;
        EXPECT_TRUE(text.endsWith(u'.')) << error;
        EXPECT_FALSE(text.startsWith(fallback)) << error << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("unbekannt"))) << error;
    }
}

// ECHILD has no text of its own, so the generic prefix is followed by Qt's system text for the
// code and a full stop.
TEST(FileAccess, AnyOtherCauseIsNamedByTheSystemsOwnText) {
    EXPECT_EQ(FileErrorText(ECHILD, QStringLiteral("a.xml")),
              QStringLiteral("Beim Zugriff auf a.xml ist ein Fehler aufgetreten: ") +
                  qt_error_string(ECHILD) + u'.');
    EXPECT_FALSE(qt_error_string(ECHILD).isEmpty());
}

} // namespace
} // namespace morvek::platform
